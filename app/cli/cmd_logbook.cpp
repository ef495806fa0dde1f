// vuma-cli logbook: the list of every log ever downloaded or added, its totals, adding files,
// rebuilding it from the download archive, and writing one of its logs to a file.
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include "app/cli/clicommand.h"
#include "app/cli/logfileinput.h"
#include "files/fileerrors.h"
#include "files/logexport.h"
#include "files/logfile.h"
#include "logs/logbook.h"
#include "logs/logbookcsv.h"
#include "logs/logbookfill.h"
#include "logs/logbooksource.h"
#include "logs/logbooktotals.h"
#include "support/controlchars.h"
#include "support/paths.h"
#include "support/textfiles.h"

namespace {

// One usage text serves every subcommand. It is translated with VumaCli::tr where it is printed,
// and any bad argument prints all of it.
const char kUsage[] =
    QT_TRANSLATE_NOOP("VumaCli",
                      "usage: vuma-cli logbook list [--year Y] [--csv] [--units metric|imperial]\n"
                      "       vuma-cli logbook totals [--by year|month] [--units metric|imperial]\n"
                      "       vuma-cli logbook add FILE...\n"
                      "       vuma-cli logbook rebuild\n"
                      "       vuma-cli logbook open ID OUT\n");

// The logbook, built from the archive when it is new; null after telling why it is off. Reading
// works on a logbook that cannot be written.
std::unique_ptr<Logbook> openLogbook(QTextStream& err, LogbookUse use = LogbookUse::Write) {
    // Notices and warnings are printed even when opening succeeds; the error is printed only when
    // no book comes back.
    LogbookOpening opening = OpenLogbook(DefaultLogbookPath(), DownloadArchiveFolder(), QString(), use);
    if (!opening.notice.isEmpty()) err << "vuma-cli: " << opening.notice << "\n";
    for (const QString& problem : opening.problems)
        err << "vuma-cli: " << VumaCli::tr("warning: %1").arg(problem) << "\n";
    if (!opening.book) err << "vuma-cli: " << opening.error << "\n";
    // The caller owns the returned logbook. Every caller stops with the file-or-usage exit code on
    // null.
    return std::move(opening.book);
}

// Why a row is not in the totals: it counts with another (by its ID), or cannot count at all.
QString countingNote(const LogbookEntry& e) {
    switch (e.counting) {
        case LogbookCounting::Counted:
            break;
        case LogbookCounting::PartOf:
            // countedIn is the ID of the entry the row counts with; for example, " (part of 12)".
            return VumaCli::tr(" (part of %1)").arg(e.countedIn);
        case LogbookCounting::CopyOf:
            return VumaCli::tr(" (copy of %1)").arg(e.countedIn);
        case LogbookCounting::Impossible:
            return VumaCli::tr(" (not counted: longer than a device can record)");
    }
    // Counted rows get no note.
    return QString();
}

// Columns padded to their widest cell, two blanks apart.
void writeTable(QTextStream& out, const QList<QStringList>& rows) {
    // Rows may have different lengths. Each column's width is the widest cell among the rows that
    // reach that column.
    QList<int> widths;
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (widths.size() <= c) widths.append(0);
            widths[c] = qMax(widths[c], int(row[c].size()));
        }
    }
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            // Every cell except a row's last is padded to its column width plus two. For example,
            // in a column 2 wide, "7" becomes "7" followed by three blanks. The last cell is left
            // as it is, and the line is then trimmed at both ends.
            line += c + 1 < row.size() ? row[c].leftJustified(widths[c] + 2) : row[c];
        }
        out << line.trimmed() << "\n";
    }
}

// Accepts --csv, --units metric|imperial and --year Y with Y from 1 to 9999. An option missing its
// value, or any other argument, prints the usage. Without --year, year stays 0 when it is passed
// to entries().
int runList(const QStringList& args, QTextStream& out, QTextStream& err) {
    int year = 0;
    bool csv = false;
    UnitSystem system = UnitSystem::Metric;
    for (qsizetype i = 0; i < args.size(); ++i) {
        bool ok = true;
        if (args[i] == QLatin1String("--csv")) {
            csv = true;
        } else if (args[i] == QLatin1String("--units") && i + 1 < args.size()) {
            ok = ParseUnitSystem(args[++i], &system);
        } else if (args[i] == QLatin1String("--year") && i + 1 < args.size()) {
            year = args[++i].toInt(&ok);
            ok = ok && year >= 1 && year <= 9999;
        } else {
            ok = false;
        }
        if (!ok) {
            err << VumaCli::tr(kUsage);
            return kExitFileOrUsage;
        }
    }
    // Opened for reading, so listing does not need a writable logbook.
    const std::unique_ptr<Logbook> book = openLogbook(err, LogbookUse::Read);
    if (!book) return kExitFileOrUsage;
    const QList<LogbookEntry> entries = book->entries(year);
    // entries() reports failure through error(), which is checked after the call so a failed read
    // prints its error instead of a list.
    if (!book->error().isEmpty()) {
        err << "vuma-cli: " << book->error() << "\n";
        return kExitFileOrUsage;
    }
    // The CSV is an export: its columns say metres whatever --units says.
    if (csv) {
        // The CSV's CRLF line ends become LF on stdout.
        out << QString::fromUtf8(LogbookCsv(entries)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return kExitOk;
    }
    // A table for people (scripts take --csv): its headings are in the user's language.
    QList<QStringList> rows = {{VumaCli::tr("ID"), VumaCli::tr("Date"), VumaCli::tr("Device"),
                                VumaCli::tr("Name"), VumaCli::tr("Duration"), VumaCli::tr("Highest"),
                                VumaCli::tr("Climb"), VumaCli::tr("Best climb"), VumaCli::tr("Site")}};
    const DisplayUnits units(system);
    // The device column falls back to the serial when no device name is stored. The name column
    // gets " (incomplete)" and the counting note appended.
    for (const LogbookEntry& e : entries) {
        const LogbookFigures& f = e.figures;
        rows.append({QString::number(e.id), e.user.date.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                     EscapeControlChars(e.deviceName.isEmpty() ? e.serial : e.deviceName),
                     EscapeControlChars(e.name) + (e.incomplete ? VumaCli::tr(" (incomplete)") : QString()) +
                         countingNote(e),
                     LogbookDurationText(f.duration_s), LogbookHeightText(f.highest_m, units),
                     LogbookHeightText(f.climb_m, units), LogbookRateText(f.best_climb_ms, units),
                     EscapeControlChars(e.user.site)});
    }
    writeTable(out, rows);
    return kExitOk;
}

// Every option needs a value: --by year|month at most once, and --units. A flag given last, a
// second --by, or any other argument prints the usage.
int runTotals(const QStringList& args, QTextStream& out, QTextStream& err) {
    QString by;
    UnitSystem system = UnitSystem::Metric;
    for (qsizetype i = 0; i < args.size(); ++i) {
        bool ok = i + 1 < args.size();
        if (ok && args[i] == QLatin1String("--by") && by.isEmpty()) {
            by = args[++i];
            ok = by == QLatin1String("year") || by == QLatin1String("month");
        } else if (ok && args[i] == QLatin1String("--units")) {
            ok = ParseUnitSystem(args[++i], &system);
        } else {
            ok = false;
        }
        if (!ok) {
            err << VumaCli::tr(kUsage);
            return kExitFileOrUsage;
        }
    }
    const DisplayUnits units(system);
    // The climb key carries the unit system's suffix, so a script reading the output can tell
    // which unit the climb is in.
    const QString climbKey = QStringLiteral("climb") + units.altitudeKeySuffix();
    // A tenth of a metre or of a foot.
    const auto climb = [&units](double metres) { return QString::number(units.altitude(metres), 'f', 1); };
    const std::unique_ptr<Logbook> book = openLogbook(err, LogbookUse::Read);
    if (!book) return kExitFileOrUsage;
    LogbookTotals totals;
    // All entries are added before the error check, so a failed read prints its error rather than
    // partial totals.
    for (const LogbookEntry& e : book->entries()) totals.add(e);
    if (!book->error().isEmpty()) {
        err << "vuma-cli: " << book->error() << "\n";
        return kExitFileOrUsage;
    }
    const auto line = [&out, &climb](const QString& period, const LogbookTotal& t) {
        out << period << '\t' << t.logs << '\t' << LogbookDurationText(t.seconds) << '\t' << climb(t.climb_m)
            << '\n';
    };
    // Without --by, three key/value lines are printed: logs, time and climb.
    if (by.isEmpty()) {
        out << "logs\t" << totals.all().logs << "\ntime\t" << LogbookDurationText(totals.all().seconds)
            << "\n"
            << climbKey << '\t' << climb(totals.all().climb_m) << "\n";
        return kExitOk;
    }
    // With --by, a heading line comes first, then one line per period in the order the totals
    // return them, then an "all" line with the overall totals.
    out << by << "\tlogs\ttime\t" << climbKey << "\n";
    for (const LogbookTotal& t : by == QLatin1String("year") ? totals.byYear() : totals.byMonth())
        line(t.period, t);
    line(QStringLiteral("all"), totals.all());
    return kExitOk;
}

// Only file paths are accepted. Any argument starting with "--" refuses the whole call before the
// logbook is opened.
int runAdd(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.isEmpty() || std::any_of(args.begin(), args.end(),
                                      [](const QString& a) { return a.startsWith(QLatin1String("--")); })) {
        err << VumaCli::tr(kUsage);
        return kExitFileOrUsage;
    }
    const std::unique_ptr<Logbook> book = openLogbook(err);
    if (!book) return kExitFileOrUsage;
    int code = kExitOk;
    // Every file is tried; one that cannot be read does not keep the others out.
    for (const QString& path : args) {
        // Each file that is added prints its path with the counts of the change.
        const LogbookChange change = AddFileToLogbook(*book, path);
        if (!change.ok()) {
            err << "vuma-cli: " << change.error << "\n";
            code = kExitFileOrUsage;
            continue;
        }
        out << path << ": " << LogbookChangeText(*change.counts) << "\n";
    }
    return code;
}

int runRebuild(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (!args.isEmpty()) {
        err << VumaCli::tr(kUsage);
        return kExitFileOrUsage;
    }
    const std::unique_ptr<Logbook> book = openLogbook(err);
    if (!book) return kExitFileOrUsage;
    // Rebuilds from the download archive folder and prints the counts of logs, archive files and
    // added files. Each source that could not be read again is then listed on stderr.
    const LogbookRebuild rebuilt = RebuildLogbook(*book, DownloadArchiveFolder());
    if (!rebuilt.ok) {
        err << "vuma-cli: " << rebuilt.error << "\n";
        return kExitFileOrUsage;
    }
    out << VumaCli::tr("%1 logs from %2 archive files and %3 added files")
               .arg(rebuilt.logs)
               .arg(rebuilt.archiveFiles)
               .arg(rebuilt.files)
        << "\n";
    for (const QString& problem : rebuilt.problems)
        err << "vuma-cli: " << VumaCli::tr("not read again: %1").arg(problem) << "\n";
    // A rebuild that had to leave sources out is not the whole logbook.
    return rebuilt.problems.isEmpty() ? kExitOk : kExitFileOrUsage;
}

int runOpen(const QStringList& args, QTextStream& err) {
    bool ok = false;
    // ok stays false when the argument count is not two, so a wrong count and a non-numeric ID
    // both print the usage.
    const qint64 id = args.size() == 2 ? args[0].toLongLong(&ok) : 0;
    if (!ok) {
        err << VumaCli::tr(kUsage);
        return kExitFileOrUsage;
    }
    const QString outPath = args[1];
    const QString ext = QFileInfo(outPath).suffix().toLower();
    // The suffix is checked before the logbook is opened. Only vul, vuc and csv are written here.
    if (ext != QLatin1String("vul") && ext != QLatin1String("vuc") && ext != QLatin1String("csv")) {
        err << outPath << ": " << UnsupportedFormatText() << "\n";
        return kExitFileOrUsage;
    }
    const std::unique_ptr<Logbook> book = openLogbook(err, LogbookUse::Read);
    if (!book) return kExitFileOrUsage;
    // entry() gives nothing for an unknown ID.
    const std::optional<LogbookEntry> entry = book->entry(id);
    if (!entry) {
        err << "vuma-cli: " << VumaCli::tr("there is no entry %1 in the logbook").arg(id) << "\n";
        return kExitFileOrUsage;
    }
    const LogbookLog read = LoadLogbookLog(*entry);
    if (!read.ok()) {
        err << "vuma-cli: " << read.error << "\n";
        return kExitFileOrUsage;
    }
    QString error;
    // csv writes the log alone, in plain style, with the system locale's separators. vul and vuc
    // write a one-log file that keeps the log's name.
    if (ext == QLatin1String("csv")) {
        SaveStringToFile(
            outPath, ExportCsv(read.log, CsvStyle::Plain, NumberSeparators::fromLocale(QLocale::system())),
            &error);
    } else {
        LogFileContent content;
        content.logs.append(read.log);
        content.names.append(read.name);
        error = SaveLogFile(outPath, content, ext == QLatin1String("vuc"));
    }
    if (!error.isEmpty()) {
        err << outPath << ": " << error << "\n";
        return kExitFileOrUsage;
    }
    return kExitOk;
}

// Dispatches on the first argument and passes the rest to the subcommand. A missing first argument
// gives an empty sub, so it and any unknown subcommand print the usage.
int runLogbook(const QStringList& all) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString sub = all.value(0);
    const QStringList args = all.mid(1);
    if (sub == QLatin1String("list")) return runList(args, out, err);
    if (sub == QLatin1String("totals")) return runTotals(args, out, err);
    if (sub == QLatin1String("add")) return runAdd(args, out, err);
    if (sub == QLatin1String("rebuild")) return runRebuild(args, out, err);
    if (sub == QLatin1String("open")) return runOpen(args, err);
    err << VumaCli::tr(kUsage);
    return kExitFileOrUsage;
}

}  // namespace

VUMA_CLI_COMMAND(
    "logbook",
    QT_TRANSLATE_NOOP(
        "VumaCli",
        "logbook list [--year Y] [--csv] | totals [--by year|month] | add FILE... | rebuild\n"
        "                                 | open ID OUT   every log ever downloaded or added, with\n"
        "                                 totals; open writes one as .vul .vuc .csv; list and\n"
        "                                 totals take --units metric|imperial (the CSV stays metric)"),
    runLogbook);
