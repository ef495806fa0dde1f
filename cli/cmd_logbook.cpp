// vuma-cli logbook: the list of every log ever downloaded or added, its totals, adding files,
// rebuilding it from the download archive, and writing one of its logs to a file.
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include "cli/cliarguments.h"
#include "cli/clicommand.h"
#include "cli/logfileinput.h"
#include "cli/logoutput.h"
#include "files/fileerrors.h"
#include "files/logfile.h"
#include "logbook/logbook.h"
#include "logbook/logbookcsv.h"
#include "logbook/logbookfill.h"
#include "logbook/logbooksource.h"
#include "logbook/logbooktotals.h"
#include "support/controlchars.h"
#include "support/paths.h"
#include "support/textfiles.h"

namespace {

// One usage text serves every sub-command syntax, so any refusal shows the full list of logbook
// commands.
const char kUsage[] =
    QT_TRANSLATE_NOOP("VumaCli",
                      "usage: vuma-cli logbook list [--year Y] [--csv] [--units metric|imperial]\n"
                      "       vuma-cli logbook totals [--by year|month] [--units metric|imperial]\n"
                      "       vuma-cli logbook add FILE...\n"
                      "       vuma-cli logbook rebuild\n"
                      "       vuma-cli logbook open ID OUT [--heights shown|stored]\n");
const CliOption kUnits{"--units", true, OneOf({QStringLiteral("metric"), QStringLiteral("imperial")})};
// Used when no known sub-command is given, for example with only --help.
const CliSyntax kLogbook{"logbook", kUsage, {}, {QT_TRANSLATE_NOOP("VumaCli", "COMMAND")}};
// --year accepts whole numbers from 1900 to 9999.
const CliSyntax kList{
    "logbook", kUsage, {{"--year", true, WholeNumberFrom(1900, 9999)}, {"--csv"}, kUnits}, {}};
const CliSyntax kTotals{"logbook", kUsage, {{"--by", true, OneOf({"year", "month"})}, kUnits}, {}};
const CliSyntax kAdd{"logbook", kUsage, {}, {QT_TRANSLATE_NOOP("VumaCli", "FILE")}, 1, true};
const CliSyntax kRebuild{"logbook", kUsage, {}, {}};
const CliSyntax kOpen{"logbook", kUsage, {HeightsOption()}, {"ID", QT_TRANSLATE_NOOP("VumaCli", "OUT")}};

// The logbook, built from the archive when it is new; null after telling why it is off. Reading
// works on a logbook that cannot be written.
std::unique_ptr<Logbook> openLogbook(QTextStream& err, LogbookUse use = LogbookUse::Write) {
    // The notice and every problem are printed even when the logbook opens, the problems as
    // warnings.
    LogbookOpening opening = OpenLogbook(DefaultLogbookPath(), DownloadArchiveFolder(), QString(), use);
    if (!opening.notice.isEmpty()) err << "vuma-cli: " << EscapeControlChars(opening.notice) << "\n";
    for (const QString& problem : opening.problems)
        err << "vuma-cli: " << VumaCli::tr("warning: %1").arg(EscapeControlChars(problem)) << "\n";
    // Without a book the reason is printed here; callers only return kExitFileOrUsage.
    if (!opening.book) err << "vuma-cli: " << EscapeControlChars(opening.error) << "\n";
    return std::move(opening.book);
}

// Why a row is not in the totals: it counts with another (by its ID), or cannot count at all.
QString countingNote(const LogbookEntry& e) {
    // A counted row gets no note; a PartOf row whose countedIn is 12 gets " (part of 12)".
    switch (e.counting) {
        case LogbookCounting::Counted:
            break;
        case LogbookCounting::PartOf:
            return VumaCli::tr(" (part of %1)").arg(e.countedIn);
        case LogbookCounting::CopyOf:
            return VumaCli::tr(" (copy of %1)").arg(e.countedIn);
        case LogbookCounting::Impossible:
            return VumaCli::tr(" (not counted: longer than a device can record)");
    }
    return QString();
}

// Columns padded to their widest cell, two blanks apart.
void writeTable(QTextStream& out, const QList<QStringList>& rows) {
    // Widths grow with the longest row, so rows of differing lengths still line up; the header row
    // counts toward the widths too.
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
            // Every cell but the last is padded to its column width plus two blanks. With widths 3
            // and 5, the row {"7", "Alps"} becomes "7" followed by four blanks, then "Alps".
            line += c + 1 < row.size() ? row[c].leftJustified(widths[c] + 2) : row[c];
        }
        // Trimming drops the padding left when the last cells are empty.
        out << line.trimmed() << "\n";
    }
}

int runList(const CliArguments& a, QTextStream& out, QTextStream& err) {
    // Without --year the value is 0, and that is what entries receives.
    const int year = a.wholeNumber("--year", 0);
    const bool csv = a.has("--csv");
    UnitSystem system = UnitSystem::Metric;
    // system starts as Metric, so without --units the output stays metric.
    ParseUnitSystem(a.word("--units", QString()), &system);
    const std::unique_ptr<Logbook> book = openLogbook(err, LogbookUse::Read);
    if (!book) return kExitFileOrUsage;
    const QList<LogbookEntry> entries = book->entries(year);
    // entries() reports failure through the book's error, so it is checked only after the read.
    if (!book->error().isEmpty()) {
        err << "vuma-cli: " << EscapeControlChars(book->error()) << "\n";
        return kExitFileOrUsage;
    }
    // The CSV is an export: its columns say metres whatever --units says.
    if (csv) {
        // Names, sites and notes keep their control characters escaped inside their fields: a
        // line break in a note does not split its row on the terminal.
        QList<LogbookEntry> shown = entries;
        for (LogbookEntry& e : shown) {
            for (QString* text :
                 {&e.deviceName, &e.serial, &e.name, &e.user.site, &e.user.notes, &e.sourcePath})
                *text = EscapeControlChars(*text);
        }
        // LogbookCsv yields CRLF line ends; they are turned into plain line breaks for terminals
        // and pipes.
        out << QString::fromUtf8(LogbookCsv(shown)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return kExitOk;
    }
    // A table for people (scripts take --csv): its headings are in the user's language.
    QList<QStringList> rows = {{VumaCli::tr("ID"), VumaCli::tr("Date"), VumaCli::tr("Device"),
                                VumaCli::tr("Name"), VumaCli::tr("Duration"), VumaCli::tr("Highest"),
                                VumaCli::tr("Climb"), VumaCli::tr("Best climb"), VumaCli::tr("Site")}};
    const DisplayUnits units(system);
    for (const LogbookEntry& e : entries) {
        const LogbookFigures& f = e.figures;
        // A device without a name is shown by its serial.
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

int runTotals(const CliArguments& a, QTextStream& out, QTextStream& err) {
    const QString by = a.word("--by", QString());
    UnitSystem system = UnitSystem::Metric;
    ParseUnitSystem(a.word("--units", QString()), &system);
    const DisplayUnits units(system);
    // The key carries the unit system's suffix, so a script can tell which unit the climb figure
    // is in.
    const QString climbKey = QStringLiteral("climb") + units.altitudeKeySuffix();
    // A tenth of a metre or of a foot.
    const auto climb = [&units](double metres) {
        return HeightText(metres, units, {NumberStyle::Script, Precision::Tenths, UnitShown::None});
    };
    const std::unique_ptr<Logbook> book = openLogbook(err, LogbookUse::Read);
    if (!book) return kExitFileOrUsage;
    LogbookTotals totals;
    // Totals take every entry, with no year filter; a read error is checked after the loop.
    for (const LogbookEntry& e : book->entries()) totals.add(e);
    if (!book->error().isEmpty()) {
        err << "vuma-cli: " << EscapeControlChars(book->error()) << "\n";
        return kExitFileOrUsage;
    }
    const auto line = [&out, &climb](const QString& period, const LogbookTotal& t) {
        out << period << '\t' << t.logs << '\t' << LogbookDurationText(t.seconds) << '\t' << climb(t.climb_m)
            << '\n';
    };
    // Without --by there are three key and value lines, the same keys the grouped table uses as
    // headings.
    if (by.isEmpty()) {
        out << "logs\t" << totals.all().logs << "\ntime\t" << LogbookDurationText(totals.all().seconds)
            << "\n"
            << climbKey << '\t' << climb(totals.all().climb_m) << "\n";
        return kExitOk;
    }
    out << by << "\tlogs\ttime\t" << climbKey << "\n";
    // --by only allows year or month, so anything that is not year is month.
    for (const LogbookTotal& t : by == QLatin1String("year") ? totals.byYear() : totals.byMonth())
        line(t.period, t);
    // The grouped table always ends with a row for all periods.
    line(QStringLiteral("all"), totals.all());
    return kExitOk;
}

int runAdd(const CliArguments& a, QTextStream& out, QTextStream& err) {
    const QStringList& args = a.positionals();
    // add and rebuild open the logbook for writing; list, totals and open only read it.
    const std::unique_ptr<Logbook> book = openLogbook(err);
    if (!book) return kExitFileOrUsage;
    int code = kExitOk;
    // Every file is tried; one that cannot be read does not keep the others out.
    for (const QString& path : args) {
        const LogbookChange change = AddFileToLogbook(*book, path);
        if (!change.ok()) {
            err << "vuma-cli: " << EscapeControlChars(change.error) << "\n";
            code = kExitFileOrUsage;
            continue;
        }
        out << EscapeControlChars(path) << ": " << LogbookChangeText(*change.counts) << "\n";
    }
    return code;
}

int runRebuild(QTextStream& out, QTextStream& err) {
    const std::unique_ptr<Logbook> book = openLogbook(err);
    if (!book) return kExitFileOrUsage;
    // The rebuild reads the download archive folder again, together with the added files it
    // reports.
    const LogbookRebuild rebuilt = RebuildLogbook(*book, DownloadArchiveFolder());
    if (!rebuilt.ok) {
        err << "vuma-cli: " << EscapeControlChars(rebuilt.error) << "\n";
        return kExitFileOrUsage;
    }
    out << VumaCli::tr("%1 logs from %2 archive files and %3 added files")
               .arg(rebuilt.logs)
               .arg(rebuilt.archiveFiles)
               .arg(rebuilt.files)
        << "\n";
    for (const QString& problem : rebuilt.problems)
        err << "vuma-cli: " << VumaCli::tr("not read again: %1").arg(EscapeControlChars(problem)) << "\n";
    // A rebuild that had to leave sources out is not the whole logbook.
    return rebuilt.problems.isEmpty() ? kExitOk : kExitFileOrUsage;
}

int runOpen(const CliArguments& a, QTextStream& err) {
    bool ok = false;
    // The ID must be a whole number of at least 1: "0" and "abc" are both refused with the same
    // range message the option checker gives.
    const qint64 id = a.positionals()[0].toLongLong(&ok);
    if (!ok || id < 1)
        return a.refuse(WholeNumberFrom(1, std::numeric_limits<qint64>::max())("ID", a.positionals()[0]));
    const QString outPath = a.positionals()[1];
    // One log of the logbook: a log file or a CSV of it.
    const std::optional<SaveFormat> format = LogOutputFormat(outPath);
    // The format is checked before the logbook is opened, and .xml is refused along with unknown
    // extensions.
    if (!format || *format == SaveFormat::Xml) return TellFileError(err, outPath, UnsupportedFormatText());
    const std::unique_ptr<Logbook> book = openLogbook(err, LogbookUse::Read);
    if (!book) return kExitFileOrUsage;
    const std::optional<LogbookEntry> entry = book->entry(id);
    if (!entry) {
        err << "vuma-cli: " << VumaCli::tr("there is no entry %1 in the logbook").arg(id) << "\n";
        return kExitFileOrUsage;
    }
    const LogbookLog read = LoadLogbookLog(*entry);
    if (!read.ok()) {
        err << "vuma-cli: " << EscapeControlChars(read.error) << "\n";
        return kExitFileOrUsage;
    }
    // The logbook's Open in the window: a document of the one log.
    LogDocument document;
    // The document holds just this log, named as in the logbook and sourced from the entry's path.
    document.replace({read.log}, {read.name}, {{LogSource::Kind::Logbook, entry->sourcePath}}, QString(),
                     LogDocument::Origin::Logbook, QString());
    WriteLogsOptions options = WriteOptionsFrom(a);
    // The document's only log is index 0, and open has no --log option to choose another.
    options.log = 0;
    return WriteDocumentAndTell(err, outPath, document, options);
}

int runLogbook(const QStringList& all) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString sub = all.value(0);
    const std::pair<const char*, const CliSyntax*> syntaxes[] = {
        {"list", &kList}, {"totals", &kTotals}, {"add", &kAdd}, {"rebuild", &kRebuild}, {"open", &kOpen}};
    const CliSyntax* syntax = &kLogbook;  // no sub-command, or --help before one
    // Sub-command names are distinct, so at most one entry matches; with no match the syntax stays
    // kLogbook.
    for (const auto& [name, s] : syntaxes) syntax = sub == QLatin1String(name) ? s : syntax;
    // An unknown word is refused at once, unless help is asked; with no arguments at all,
    // kLogbook's own reading answers.
    if (syntax == &kLogbook && !all.isEmpty() && !all.contains(QStringLiteral("--help")) &&
        !all.contains(QStringLiteral("-h")))
        return RefuseArguments(kLogbook,
                               VumaCli::tr("unknown logbook command \"%1\"").arg(EscapeControlChars(sub)));
    int code = kExitOk;
    const std::optional<CliArguments> a =
        ReadCliArguments(all.mid(syntax == &kLogbook ? 0 : 1), *syntax, &code);
    if (!a) return code;
    if (syntax == &kList) return runList(*a, out, err);
    if (syntax == &kTotals) return runTotals(*a, out, err);
    if (syntax == &kAdd) return runAdd(*a, out, err);
    if (syntax == &kOpen) return runOpen(*a, err);
    return runRebuild(out, err);
}

}  // namespace

VUMA_CLI_COMMAND(
    "logbook",
    QT_TRANSLATE_NOOP(
        "VumaCli",
        "logbook list [--year Y] [--csv] | totals [--by year|month] | add FILE... | rebuild\n"
        "                                 | open ID OUT   every log ever downloaded or added, with\n"
        "                                 totals; open writes one as .vul .vuc .csv .txt (and takes\n"
        "                                 --heights shown|stored); list and totals take\n"
        "                                 --units metric|imperial (the CSV stays metric)"),
    runLogbook);
