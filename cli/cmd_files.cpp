// vuma-cli info / convert: log files without the window.
#include <QTextStream>

#include "cli/cliarguments.h"
#include "cli/clicommand.h"
#include "cli/logfileinput.h"
#include "cli/logoutput.h"
#include "cli/streamconvert.h"
#include "files/logfile.h"
#include "model/altitudereference.h"
#include "support/controlchars.h"
#include "support/units.h"

namespace {

// The usage text is marked with QT_TRANSLATE_NOOP, so it stays untranslated here and is looked up
// in the VumaCli context only when it is printed.
const char kInfoUsage[] = QT_TRANSLATE_NOOP("VumaCli", "usage: vuma-cli info FILE...\n");
const char kConvertUsage[] = QT_TRANSLATE_NOOP(
    "VumaCli", "usage: vuma-cli convert IN OUT [--log N] [--excel] [--heights shown|stored]\n");

// Metres for scripts: two decimals, a decimal point in every language.
QString metres(double value) {
    return HeightText(value, DisplayUnits(), {NumberStyle::Script, Precision::Fine, UnitShown::None});
}

int runInfo(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    // The last two fields are the same ones logbook add gives its repeating FILE..., so info takes
    // one or more paths.
    static const CliSyntax syntax{"info", kInfoUsage, {}, {QT_TRANSLATE_NOOP("VumaCli", "FILE")}, 1, true};
    int code = kExitOk;
    // When the arguments are refused, or only help is asked, nothing comes back and code holds the
    // exit status that is returned as it is.
    const std::optional<CliArguments> arguments = ReadCliArguments(args, syntax, &code);
    if (!arguments) return code;
    const QStringList& paths = arguments->positionals();
    // The file column appears only with several paths: "info a.vul" starts each row at index,
    // while "info a.vul b.vuc" puts the path first so rows of the two files can be told apart.
    const bool withFile = paths.size() > 1;
    // The header comes with the first file read: one that cannot be read prints only its reason.
    bool headerDone = false;
    // Printed lazily on the first readable file, so a run whose every file fails writes nothing to
    // standard output.
    auto header = [&] {
        if (headerDone) return;
        headerDone = true;
        if (withFile) out << "file\t";
        out << "index\tname\tsamples\tperiod_ms\tmin_alt_m\tmax_alt_m\tautostops\treference_m\n";
    };
    int exitCode = kExitOk;
    for (const QString& path : paths) {
        QStringList notes;
        const LogFileResult result = ReadAnyLogFile(path, &notes);
        // Flushing standard output before any error keeps earlier rows ahead of the message when
        // both streams go to one terminal.
        out.flush();
        if (!result.ok()) {
            // A failing file sets the exit code, and a later file that reads well does not reset
            // it; the loop goes on with the remaining paths.
            exitCode = TellFileError(err, path, result.error);
            err.flush();
            continue;
        }
        TellReadingNotes(err, path, notes);
        err.flush();
        header();
        const LogFileContent& c = result.content;
        // One row per log; the printed index i + 1 is the same 1-based number that convert --log N
        // and its "There is no log" message use.
        for (qsizetype i = 0; i < c.logs.size(); ++i) {
            const TMeas& log = c.logs[i];
            QString minText, maxText;
            qint64 autoStops = 0;
            // The minimum and maximum start from the first sample rather than a sentinel, so a log
            // without samples leaves both cells empty. For altitudes 120, 95 and 130 the row gets
            // 95 and 130, and autostops counts the samples flagged AutoStop.
            if (!log.Samples.empty()) {
                double lowest = log.Samples.front().Altitude;
                double highest = lowest;
                for (const TLogSample& s : log.Samples) {
                    lowest = qMin(lowest, s.Altitude);
                    highest = qMax(highest, s.Altitude);
                    if (s.AutoStop) ++autoStops;
                }
                minText = metres(lowest);
                maxText = metres(highest);
            }
            // The stored altitude shown as 0 m, when it is not the lowest point (a known
            // elevation, a QNH); empty for heights above the lowest point.
            const QString reference = HasAltitudeReference(log) ? metres(log.BaseAlt) : QString();
            // Escaping keeps a tab or line break in a path or log name from splitting the
            // tab-separated row.
            if (withFile) out << EscapeControlChars(path) << '\t';
            // names.value(i) yields an empty name when the file has fewer names than logs.
            out << (i + 1) << '\t' << EscapeControlChars(c.names.value(i)) << '\t'
                << qint64(log.Samples.size()) << '\t' << log.SamplePeriod << '\t' << minText << '\t'
                << maxText << '\t' << autoStops << '\t' << reference << '\n';
        }
    }
    return exitCode;
}

int runConvert(const QStringList& args) {
    // A raw download stream is decoded as the download does it.
    if (args.contains(QStringLiteral("--stream"))) return RunConvertStream(args);
    QTextStream err(stderr);
    static const CliSyntax syntax{"convert",
                                  kConvertUsage,
                                  {LogNumberOption(), ExcelOption(), HeightsOption()},
                                  {QT_TRANSLATE_NOOP("VumaCli", "IN"), QT_TRANSLATE_NOOP("VumaCli", "OUT")}};
    int code = kExitOk;
    const std::optional<CliArguments> arguments = ReadCliArguments(args, syntax, &code);
    if (!arguments) return code;
    const QString& inPath = arguments->positionals()[0];
    const QString& outPath = arguments->positionals()[1];
    // The output path is checked before the input is read, so a bad OUT fails without reading IN.
    if (!CheckLogOutput(err, outPath)) return kExitFileOrUsage;

    QStringList notes;
    LogFileResult in = ReadAnyLogFile(inPath, &notes);
    if (!in.ok()) return TellFileError(err, inPath, in.error);
    TellReadingNotes(err, inPath, notes);
    const WriteLogsOptions options = WriteOptionsFrom(*arguments);
    // options.log is 0-based: with --log 3 on a file of two logs it is 2, which is not below 2, so
    // the refusal says "no log 3". Formats that hold every log skip this check.
    if (!HoldsEveryLog(*LogOutputFormat(outPath)) && options.log >= in.content.logs.size())
        return TellFileError(err, inPath,
                             VumaCli::tr("There is no log %1 in the file.").arg(options.log + 1));
    LogDocument document;
    // The content is moved into the document; in is not used after this.
    LoadDocument(document, std::move(in.content), inPath);
    return WriteDocumentAndTell(err, outPath, document, options);
}

}  // namespace

VUMA_CLI_COMMAND(
    "info",
    QT_TRANSLATE_NOOP(
        "VumaCli",
        "info FILE...                   list the logs of log files (tab-separated); reference_m\n"
        "                                 is the altitude shown as 0 m when a log has a reference"),
    runInfo);
VUMA_CLI_COMMAND(
    "convert",
    QT_TRANSLATE_NOOP("VumaCli",
                      "convert IN OUT [--log N] [--excel] [--heights shown|stored]\n"
                      "                                 read .vul .vuc .csv .igc .gpx, write .vul .vuc .csv\n"
                      "                                 .txt .xml; --log N picks a log (a GPX track)\n"
                      "  convert --stream RAW OUT [--log N] [--excel] [--heights shown|stored]\n"
                      "                                 decode a received log stream (dump or archive);\n"
                      "                                 .csv .txt .xml get the heights a log with an\n"
                      "                                 altitude reference shows, unless --heights stored"),
    runConvert);
