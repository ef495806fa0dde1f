/*
 * Turns downloads and user files into logbook changes, and into the texts that report them.
 * OpenLogbook opens the file and, when it is new or was recreated, fills it at once with
 * RebuildLogbook. AddDownloadToLogbook and AddFileToLogbook each read one source and hand it to
 * Logbook::add, and AddDownloadToDefaultLogbook chains opening and adding for the default path.
 * RebuildLogbook gathers every readable source and every path to keep, then passes them all to one
 * Logbook::replaceAll call. Failures come back as text taken from the Logbook's error() or from
 * the source reader, not as exceptions.
 */
#include "logs/logbookfill.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "logs/logbooksource.h"
#include "support/paths.h"

namespace {

// Gives tr() the translation context Logbook, so these texts are translated under that context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Logbook)
};

}  // namespace

QString LogbookChangeText(const LogbookAddResult& counts) {
    // "1 log added" and "2 logs added" are two texts: the English has no translation to choose.
    QString text = counts.added == 1 ? Texts::tr("%n log added", nullptr, counts.added)
                                     : Texts::tr("%n logs added", nullptr, counts.added);
    // The known and removed parts appear only when non-zero. For example, added 2, known 1,
    // removed 0 gives "2 logs added, 1 already in the logbook."
    if (counts.known > 0) text += Texts::tr(", %n already in the logbook", nullptr, counts.known);
    if (counts.removed > 0) text += Texts::tr(", %n left out (removed before)", nullptr, counts.removed);
    return text + QLatin1Char('.');
}

// On Failed, the result has no book, only an error. Otherwise the book is returned even when the
// rebuild failed, and unreadable sources go into problems without failing the opening.
LogbookOpening OpenLogbook(const QString& path, const QString& archiveFolder, const QString& leaveOut) {
    LogbookOpening out;
    auto book = std::make_unique<Logbook>(path);
    const Logbook::OpenState state = book->open();
    if (state == Logbook::OpenState::Failed) {
        out.error = book->error();
        return out;
    }
    if (state == Logbook::OpenState::Created || state == Logbook::OpenState::Recreated) {
        const LogbookRebuild built = RebuildLogbook(*book, archiveFolder, leaveOut);
        out.problems = built.problems;
        if (state == Logbook::OpenState::Recreated) {
            out.notice = Texts::tr(
                             "The logbook %1 was damaged or not a logbook. It was moved to %2 and built "
                             "again from the download archive: %3 logs.")
                             .arg(path, book->movedAsidePath())
                             .arg(built.counts.added);
        }
        // The rebuild error goes on its own line after the recreation notice, or stands alone when
        // there is none.
        if (!built.ok) out.notice += (out.notice.isEmpty() ? QString() : QStringLiteral("\n")) + built.error;
    }
    out.book = std::move(book);
    return out;
}

LogbookChange AddDownloadToLogbook(Logbook& book, const DownloadResult& result, const QString& deviceName) {
    LogbookChange out;
    // Without an archive file there is no source path to record, so nothing is added.
    if (result.archivePath.isEmpty()) {
        out.error = Texts::tr("The logs were not added to the logbook: the download could not be archived.");
        return out;
    }
    QDateTime when;
    QString serial;
    // When the name does not parse, the time falls back to the file's modification time and the
    // serial stays empty.
    if (!ParseArchiveName(QFileInfo(result.archivePath).fileName(), &when, &serial)) {
        when = QFileInfo(result.archivePath).lastModified();
    }
    // includeRemoved is false: logs the user removed stay out, unlike AddFileToLogbook.
    out.counts =
        book.add(DownloadSource(result.decoded, result.archivePath, when, serial, deviceName), false);
    if (!out.counts) out.error = book.error();
    return out;
}

QStringList AddDownloadToDefaultLogbook(const DownloadResult& result, const QString& deviceName) {
    QStringList lines;
    // A new logbook is built from the archive, this download's file aside: it is added next, as
    // a download with its device's name, and told as added.
    LogbookOpening opening = OpenLogbook(DefaultLogbookPath(), DownloadArchiveFolder(), result.archivePath);
    // The notice comes first, then either the opening error or the line for this download.
    if (!opening.notice.isEmpty()) lines << opening.notice;
    if (!opening.book) return lines << opening.error;
    const LogbookChange change = AddDownloadToLogbook(*opening.book, result, deviceName);
    lines << (change.ok() ? Texts::tr("logbook: %1").arg(LogbookChangeText(*change.counts)) : change.error);
    return lines;
}

LogbookChange AddFileToLogbook(Logbook& book, const QString& path) {
    LogbookChange out;
    const SourceLogs read = ReadFileSource(path);
    if (!read.ok()) {
        out.error = read.error;
        return out;
    }
    // includeRemoved is true: adding a file on purpose takes back logs the user had removed.
    out.counts = book.add(read.source, true);
    if (!out.counts) out.error = book.error();
    return out;
}

// An archive file that cannot be read, or a user file that cannot be read, goes into kept, so
// replaceAll leaves its entries as they are instead of dropping them.
LogbookRebuild RebuildLogbook(Logbook& book, const QString& archiveFolder, const QString& leaveOut) {
    LogbookRebuild out;
    QList<LogbookSource> sources;
    QStringList kept;  // sources that could not be read: their entries stay
    // Oldest first (the names start with the date): a log keeps the date it was first downloaded.
    const QDir archive(archiveFolder);
    const QStringList names = archive.exists()
                                  ? archive.entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name)
                                  : QStringList();
    for (const QString& name : names) {
        // The skip works only when leaveOut is written exactly as archive.filePath() builds the
        // path.
        if (!leaveOut.isEmpty() && archive.filePath(name) == leaveOut) continue;
        const SourceLogs read = ReadArchiveSource(archive.filePath(name));
        if (!read.ok()) {
            out.problems << read.error;
            kept << archive.filePath(name);
            continue;
        }
        ++out.archiveFiles;
        sources.append(read.source);
    }
    // A download whose archive file is gone keeps its entry: the logbook is a record.
    for (const QString& path : book.sourcePaths(LogbookSourceKind::Download)) {
        if (!QFileInfo::exists(path)) {
            out.problems << Texts::tr("%1: the archive file is gone").arg(path);
            kept << path;
        }
    }
    for (const QString& path : book.sourcePaths(LogbookSourceKind::File)) {
        const SourceLogs read = ReadFileSource(path);
        if (!read.ok()) {
            out.problems << read.error;
            kept << path;
            continue;
        }
        ++out.files;
        sources.append(read.source);
    }
    const std::optional<LogbookAddResult> counts = book.replaceAll(sources, kept);
    if (!counts) {
        out.error = book.error();
        return out;
    }
    out.ok = true;
    out.counts = *counts;
    return out;
}
