#include "logbook/logbookfill.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "logbook/logbooksource.h"
#include "support/paths.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(Logbook)
};

QString samePath(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// The archive files, oldest first (the names start with the date), all but leaveOut.
QStringList archiveFiles(const QString& archiveFolder, const QString& leaveOut) {
    const QDir archive(archiveFolder);
    if (!archive.exists()) return {};
    QStringList out;
    for (const QString& name : archive.entryList({QStringLiteral("*.bin")}, QDir::Files, QDir::Name)) {
        const QString path = archive.filePath(name);
        if (leaveOut.isEmpty() || samePath(path) != samePath(leaveOut)) out << path;
    }
    return out;
}

// The archive files the logbook has not read yet: downloads that ended before it took them.
QStringList unknownArchiveFiles(Logbook& book, const QString& archiveFolder, const QString& leaveOut) {
    QSet<QString> known;
    for (const QString& path : book.sourcePaths(LogbookSourceKind::Download)) known.insert(samePath(path));
    QStringList out;
    for (const QString& path : archiveFiles(archiveFolder, leaveOut)) {
        if (!known.contains(samePath(path))) out << path;
    }
    return out;
}

// For a logbook that knows logs and removals by an older schema's fingerprints only.
void addLegacyFingerprints(SourceLogs& read) {
    for (LogbookEntry& e : read.source.logs) {
        if (e.sourceIndex >= 0 && e.sourceIndex < read.logs.size())
            e.legacyFingerprint = LegacyLogFingerprint(read.logs[e.sourceIndex]);
    }
}

// Adds the archive files the logbook has not read yet; what cannot be read goes to problems.
void catchUp(Logbook& book, const QString& archiveFolder, const QString& leaveOut, QStringList* problems) {
    for (const QString& path : unknownArchiveFiles(book, archiveFolder, leaveOut)) {
        const SourceLogs read = ReadArchiveSource(path);
        // One that holds no log stream is known from now on, so it is not read at every opening.
        if (!read.ok()) *problems << read.error;
        if (!read.ok() && !read.holdsNoLogs) continue;
        if (!book.add(read.source, false)) {
            *problems << book.error();
            return;
        }
    }
}

}  // namespace

QString LogbookChangeText(const LogbookAddResult& counts) {
    // "1 log added" and "2 logs added" are two texts: the English has no translation to choose.
    QString text = counts.added == 1 ? Texts::tr("%n log added", nullptr, counts.added)
                                     : Texts::tr("%n logs added", nullptr, counts.added);
    if (counts.related > 0)
        text += Texts::tr(" (%n of them a piece or copy of a log in the logbook, counted once)", nullptr,
                          counts.related);
    if (counts.known > 0) text += Texts::tr(", %n already in the logbook", nullptr, counts.known);
    if (counts.removed > 0) text += Texts::tr(", %n left out (removed before)", nullptr, counts.removed);
    if (counts.tooLong > 0)
        text += Texts::tr(", %n left out (longer than a device can record)", nullptr, counts.tooLong);
    return text + QLatin1Char('.');
}

LogbookOpening OpenLogbook(const QString& path, const QString& archiveFolder, const QString& leaveOut,
                           LogbookUse use) {
    LogbookOpening out;
    auto book = std::make_unique<Logbook>(path);
    if (use == LogbookUse::Read && QFileInfo::exists(path) && !LogbookCanBeWritten(path)) {
        if (book->open(Logbook::Access::ReadOnly) == Logbook::OpenState::Failed) {
            out.error = book->error();
            return out;
        }
        const qsizetype missed = unknownArchiveFiles(*book, archiveFolder, leaveOut).size();
        // "1 download", "2 downloads": two texts, as the English has no translation file.
        if (missed > 0) {
            out.notice =
                (missed == 1 ? Texts::tr("The logbook %1 cannot be written: it is read as it is, without "
                                         "%n download of the archive it has not taken yet.",
                                         nullptr, int(missed))
                             : Texts::tr("The logbook %1 cannot be written: it is read as it is, without "
                                         "%n downloads of the archive it has not taken yet.",
                                         nullptr, int(missed)))
                    .arg(path);
        }
        out.book = std::move(book);
        return out;
    }
    const Logbook::OpenState state = book->open();
    if (state == Logbook::OpenState::Failed) {
        out.error = book->error();
        // A logbook that can be written in principle may still fail to (a full disk): reading
        // goes on as it is.
        if (use == LogbookUse::Read && QFileInfo::exists(path) &&
            book->open(Logbook::Access::ReadOnly) != Logbook::OpenState::Failed) {
            out.notice = Texts::tr("%1\nIt is read as it is.").arg(out.error);
            out.error.clear();
            out.book = std::move(book);
        }
        return out;
    }
    if (state == Logbook::OpenState::Created || state == Logbook::OpenState::Recreated ||
        book->needsRebuild()) {
        const LogbookRebuild built = RebuildLogbook(*book, archiveFolder, leaveOut);
        out.problems = built.problems;
        if (state == Logbook::OpenState::Recreated) {
            out.notice = Texts::tr(
                             "The logbook %1 was damaged or not a logbook. It was moved to %2 and built "
                             "again from the download archive: %3 logs.")
                             .arg(path, book->movedAsidePath())
                             .arg(built.logs);
        }
        if (!built.ok) out.notice += (out.notice.isEmpty() ? QString() : QStringLiteral("\n")) + built.error;
    } else {
        catchUp(*book, archiveFolder, leaveOut, &out.problems);
    }
    out.book = std::move(book);
    return out;
}

LogbookChange AddDownloadToLogbook(Logbook& book, const DownloadResult& result, const QString& deviceName) {
    LogbookChange out;
    if (result.archivePath.isEmpty()) {
        out.error = Texts::tr("The logs were not added to the logbook: the download could not be archived.");
        return out;
    }
    QDateTime when;
    QString serial;
    if (!ParseArchiveName(QFileInfo(result.archivePath).fileName(), &when, &serial)) {
        when = QFileInfo(result.archivePath).lastModified();
    }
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
    out.counts = book.add(read.source, true);
    if (!out.counts) out.error = book.error();
    return out;
}

LogbookRebuild RebuildLogbook(Logbook& book, const QString& archiveFolder, const QString& leaveOut,
                              const LogbookProgress& progress) {
    LogbookRebuild out;
    // The sources are read before the transaction, which then takes only the writing: a download
    // added meanwhile is not held up, and stays, as the rebuild changes only the sources it read.
    const bool legacy = book.hasLegacyFingerprints();
    const QStringList archived = archiveFiles(archiveFolder, leaveOut);
    const QStringList files = book.sourcePaths(LogbookSourceKind::File);
    const int total = int(archived.size() + files.size());
    int done = 0;
    QList<LogbookSource> sources;
    const auto take = [&](SourceLogs& read) {
        if (legacy) addLegacyFingerprints(read);
        sources.append(read.source);
    };
    for (const QString& path : archived) {
        SourceLogs read = ReadArchiveSource(path);
        if (read.ok()) {
            ++out.archiveFiles;
            take(read);
        } else {
            out.problems << read.error;
            if (read.holdsNoLogs) take(read);  // known, with nothing in it
        }
        if (progress) progress(++done, total);
    }
    // A download whose archive file is gone keeps its entry: the logbook is a record.
    for (const QString& path : book.sourcePaths(LogbookSourceKind::Download)) {
        if (!QFileInfo::exists(path)) out.problems << Texts::tr("%1: the archive file is gone").arg(path);
    }
    for (const QString& path : files) {
        SourceLogs read = ReadFileSource(path);
        if (read.ok()) {
            ++out.files;
            take(read);
        } else {
            out.problems << read.error;
        }
        if (progress) progress(++done, total);
    }
    const std::optional<LogbookAddResult> counts = book.refresh(sources);
    if (!counts) {
        out.error = book.error();
        return out;
    }
    out.ok = true;
    out.counts = *counts;
    out.logs = counts->added + counts->known;
    return out;
}
