// vuma-cli info / convert: log files without the window.
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include "app/cli/clicommand.h"
#include "app/cli/logfileinput.h"
#include "app/cli/streamconvert.h"
#include "files/csvimport.h"
#include "files/fileerrors.h"
#include "files/fileformat.h"
#include "files/logexport.h"
#include "files/logfile.h"
#include "logs/altitudereference.h"
#include "support/controlchars.h"
#include "support/textfiles.h"

namespace {

// Prints one tab-separated row per log of each file. With more than one file, a leading file
// column tells the files apart. A file that cannot be read prints its reason to stderr and sets
// the exit code, but the remaining files are still listed.
int runInfo(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.isEmpty()) {
        err << VumaCli::tr("usage: vuma-cli info FILE...\n");
        return kExitFileOrUsage;
    }
    const bool withFile = args.size() > 1;
    // The header comes with the first file read: one that cannot be read prints only its reason.
    bool headerDone = false;
    // headerDone makes the header print once, just before the first readable file's rows. If no
    // file can be read, no header appears.
    auto header = [&] {
        if (headerDone) return;
        headerDone = true;
        if (withFile) out << "file\t";
        out << "index\tname\tsamples\tperiod_ms\tmin_alt_m\tmax_alt_m\tautostops\treference_m\n";
    };
    int exitCode = kExitOk;
    for (const QString& path : args) {
        const LogFileResult result = ReadAnyLogFile(path);
        if (!result.ok()) {
            // stdout is flushed before the message and stderr after it, so on a shared terminal
            // the error appears between the rows of the files around it.
            out.flush();
            err << EscapeControlChars(path) << ": " << EscapeControlChars(result.error) << "\n";
            err.flush();
            exitCode = kExitFileOrUsage;
            continue;
        }
        header();
        const LogFileContent& c = result.content;
        for (qsizetype i = 0; i < c.logs.size(); ++i) {
            const TMeas& log = c.logs[i];
            QString minText, maxText;
            qint64 autoStops = 0;
            // A log with no samples gives empty min and max columns and 0 autostops.
            if (!log.Samples.empty()) {
                // Min and max start from the first sample; for example, altitudes 120, 95 and 140
                // give 95.00 and 140.00.
                double lowest = log.Samples.front().Altitude;
                double highest = lowest;
                for (const TLogSample& s : log.Samples) {
                    lowest = qMin(lowest, s.Altitude);
                    highest = qMax(highest, s.Altitude);
                    if (s.AutoStop) ++autoStops;
                }
                minText = QString::number(lowest, 'f', 2);
                maxText = QString::number(highest, 'f', 2);
            }
            // The stored altitude shown as 0 m, when it is not the lowest point (a known
            // elevation, a QNH); empty for heights above the lowest point.
            const QString reference =
                HasAltitudeReference(log) ? QString::number(log.BaseAlt, 'f', 2) : QString();
            // Paths and names pass through EscapeControlChars so a tab or newline inside them
            // cannot break the columns.
            if (withFile) out << EscapeControlChars(path) << '\t';
            // The index is 1-based, and names.value(i) gives an empty name when there are fewer
            // names than logs.
            out << (i + 1) << '\t' << EscapeControlChars(c.names.value(i)) << '\t'
                << qint64(log.Samples.size()) << '\t' << log.SamplePeriod << '\t' << minText << '\t'
                << maxText << '\t' << autoStops << '\t' << reference << '\n';
        }
    }
    return exitCode;
}

// Options may come in any order: --excel, --log N with an integer, and exactly two paths. Any
// other "--" argument, a bad --log number, or a path count other than two prints the usage.
int runConvert(const QStringList& arguments) {
    // A raw download stream is decoded as the download does it.
    if (arguments.contains(QStringLiteral("--stream"))) return RunConvertStream(arguments);
    QTextStream err(stderr);
    const QString usage = VumaCli::tr("usage: vuma-cli convert IN OUT [--log N] [--excel]\n");
    QStringList paths;
    int logNumber = 1;
    bool excel = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--excel")) {
            excel = true;
        } else if (a == QLatin1String("--log") && i + 1 < arguments.size()) {
            bool ok = false;
            logNumber = arguments[++i].toInt(&ok);
            if (!ok) {
                err << usage;
                return kExitFileOrUsage;
            }
        } else if (a.startsWith(QLatin1String("--"))) {
            err << usage;
            return kExitFileOrUsage;
        } else {
            paths.append(a);
        }
    }
    if (paths.size() != 2) {
        err << usage;
        return kExitFileOrUsage;
    }
    const QString& inPath = paths[0];
    const QString& outPath = paths[1];
    auto fail = [&err](const QString& path, const QString& text) {
        err << EscapeControlChars(path) << ": " << EscapeControlChars(text) << "\n";
        return kExitFileOrUsage;
    };

    // The output format is chosen by the suffix alone, ignoring case. An unknown suffix is refused
    // before the input is read.
    const QString ext = QFileInfo(outPath).suffix().toLower();
    const bool knownOut = ext == QLatin1String("vul") || ext == QLatin1String("vuc") ||
                          ext == QLatin1String("xml") || ext == QLatin1String("csv") ||
                          ext == QLatin1String("txt");
    if (!knownOut) return fail(outPath, UnsupportedFormatText());

    const LogFileResult in = ReadAnyLogFile(inPath);
    if (!in.ok()) return fail(inPath, in.error);
    const LogFileContent& content = in.content;
    // Decimal and other separators follow the system locale for the XML and CSV output.
    const NumberSeparators separators = NumberSeparators::fromLocale(QLocale::system());

    QString error;
    // vul and vuc write every log and differ only in SaveLogFile's last argument. xml exports all
    // logs with their names.
    if (ext == QLatin1String("vul") || ext == QLatin1String("vuc")) {
        error = SaveLogFile(outPath, content, ext == QLatin1String("vuc"));
    } else if (ext == QLatin1String("xml")) {
        SaveStringToFile(outPath, ExportXml(content.logs, content.names, separators), &error);
    } else {
        // csv and txt write a single log, chosen 1-based by --log (default 1). For example, --log
        // 3 on a two-log file fails here, naming the input file.
        if (logNumber < 1 || logNumber > content.logs.size()) {
            return fail(inPath, VumaCli::tr("There is no log %1 in the file.").arg(logNumber));
        }
        const QByteArray csv =
            ExportCsv(content.logs[logNumber - 1], excel ? CsvStyle::Excel : CsvStyle::Plain, separators);
        SaveStringToFile(outPath, csv, &error);
    }
    // Write errors name the output path, while read errors name the input path.
    if (!error.isEmpty()) return fail(outPath, error);
    return kExitOk;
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
                      "convert IN OUT [--log N] [--excel]\n"
                      "                                 read .vul .vuc .csv, write .vul .vuc .csv .txt .xml\n"
                      "  convert --stream RAW OUT [--log N] [--excel]\n"
                      "                                 decode a received log stream (dump or archive)"),
    runConvert);
