// vuma-cli reference / correct: heights above sea level for a log of a file (a known elevation
// at a sample, or a QNH), and a drift-corrected copy between two points of known elevation.
// Samples count from 1, as logs do; elevations are metres.
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>
#include <cmath>
#include <optional>

#include "app/cli/clicommand.h"
#include "app/cli/logfileinput.h"
#include "files/fileerrors.h"
#include "files/logexport.h"
#include "files/logfile.h"
#include "logs/altitude.h"
#include "logs/altitudereference.h"
#include "support/controlchars.h"
#include "support/textfiles.h"

namespace {

// Marked for translation only; each use passes it through VumaCli::tr, so the translated text is
// looked up when it is printed.
const char kReferenceUsage[] = QT_TRANSLATE_NOOP(
    "VumaCli",
    "usage: vuma-cli reference IN OUT --log N (--elevation E [--at SAMPLE] | --qnh HPA | --reset)\n");
const char kCorrectUsage[] = QT_TRANSLATE_NOOP(
    "VumaCli", "usage: vuma-cli correct IN OUT --log N --from SAMPLE:ELEVATION --to SAMPLE:ELEVATION\n");

// Metres with 2 decimals and a decimal point whatever the locale; no "-0.00".
QString fixed2(double v) {
    // QString::number does not use the locale, so the point is always '.'; any value that rounds
    // to zero from below, such as -0.003, comes out as "-0.00", which the next line turns into
    // "0.00".
    QString text = QString::number(v, 'f', 2);
    if (text == QLatin1String("-0.00")) text = QStringLiteral("0.00");
    return text;
}

// Text that does not parse gives nothing, and so does a parse to infinity or NaN, so callers only
// ever see finite metres or hPa.
std::optional<double> parseNumber(const QString& text) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Only whole numbers from 1 up pass: "0", "-2" and "x" all give nothing, which lets callers use 0
// as "not given".
std::optional<int> parseCount(const QString& text) {
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < 1) return std::nullopt;
    return v;
}

// "SAMPLE:ELEVATION", the sample from 1; the elevation may be negative.
std::optional<KnownPoint> parsePoint(const QString& text) {
    // The split is at the first colon, so "12:-3.5" gives sample 12 and -3.5 m, stored as index
    // 11; "12" with no colon fails, and so does "1:2:3", because "2:3" is not a number.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) return std::nullopt;
    const std::optional<int> sample = parseCount(text.left(colon));
    const std::optional<double> elevation = parseNumber(text.mid(colon + 1));
    if (!sample || !elevation) return std::nullopt;
    return KnownPoint{*sample - 1, *elevation};
}

// The input and output files and the log, the same for both commands.
struct Files {
    QString in;
    QString out;
    int log = 0;  // from 1
};

// Both parts are escaped before printing, so a file name or message cannot put control characters
// on the terminal; the exit code is returned so callers can write "return fail(...)".
int fail(QTextStream& err, const QString& path, const QString& text) {
    err << EscapeControlChars(path) << ": " << EscapeControlChars(text) << "\n";
    return kExitFileOrUsage;
}

// Reads IN and checks --log against it; the content, or nothing after telling why.
std::optional<LogFileContent> readInput(const Files& files, QTextStream& err) {
    // The caller has already ensured files.log is at least 1, so only the upper end is checked
    // here.
    const LogFileResult read = ReadAnyLogFile(files.in);
    if (!read.ok()) {
        fail(err, files.in, read.error);
        return std::nullopt;
    }
    // log counts from 1, so log equal to the number of logs is the last one; one more is rejected.
    if (files.log > read.content.logs.size()) {
        fail(err, files.in, VumaCli::tr("There is no log %1 in the file.").arg(files.log));
        return std::nullopt;
    }
    return read.content;
}

// Only the last suffix counts, lowercased: "OUT.VUL" gives "vul", "a.csv.vul" gives "vul".
QString extensionOf(const QString& path) { return QFileInfo(path).suffix().toLower(); }

bool keepsEveryLog(const QString& ext) {
    return ext == QLatin1String("vul") || ext == QLatin1String("vuc") || ext == QLatin1String("xml");
}

// Writes every log to .vul, .vuc and .xml, the one log to .csv and .txt.
QString writeOutput(const QString& path, const LogFileContent& content, int oneLog) {
    // Any extension other than vul, vuc and xml falls to the CSV export of the one log at index
    // oneLog, so callers must check the extension first; the XML and CSV exports use the system
    // locale's separators, and only the .vuc path passes true to SaveLogFile.
    const QString ext = extensionOf(path);
    const NumberSeparators separators = NumberSeparators::fromLocale(QLocale::system());
    QString error;
    if (ext == QLatin1String("vul") || ext == QLatin1String("vuc")) {
        error = SaveLogFile(path, content, ext == QLatin1String("vuc"));
    } else if (ext == QLatin1String("xml")) {
        SaveStringToFile(path, ExportXml(content.logs, content.names, separators), &error);
    } else {
        SaveStringToFile(path, ExportCsv(content.logs[oneLog], CsvStyle::Plain, separators), &error);
    }
    return error;
}

// A known option whose value is missing, or one given twice (except --log, where the last wins,
// and --reset), is not matched by its own branch and falls to the "--" branch, which rejects it
// with the usage text.
int runReference(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    Files files;
    QStringList paths;
    std::optional<double> elevation, qnh;
    int at = 1;
    bool atGiven = false;
    bool reset = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (a == QLatin1String("--log") && hasValue) {
            const std::optional<int> n = parseCount(args[++i]);
            ok = n.has_value();
            files.log = n.value_or(0);
        } else if (a == QLatin1String("--elevation") && hasValue && !elevation) {
            elevation = parseNumber(args[++i]);
            ok = elevation.has_value();
        } else if (a == QLatin1String("--at") && hasValue && !atGiven) {
            const std::optional<int> n = parseCount(args[++i]);
            ok = n.has_value();
            at = n.value_or(1);
            atGiven = true;
        } else if (a == QLatin1String("--qnh") && hasValue && !qnh) {
            qnh = parseNumber(args[++i]);
            ok = qnh.has_value();
        } else if (a == QLatin1String("--reset")) {
            reset = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            ok = false;
        } else {
            paths.append(a);
        }
        if (!ok) {
            err << VumaCli::tr(kReferenceUsage);
            return kExitFileOrUsage;
        }
    }
    // Exactly one way to the reference; --at only with an elevation.
    const int ways = int(elevation.has_value()) + int(qnh.has_value()) + int(reset);
    // files.log is 0 only when --log was never given, since parseCount refuses 0.
    if (paths.size() != 2 || files.log == 0 || ways != 1 || (atGiven && !elevation)) {
        err << VumaCli::tr(kReferenceUsage);
        return kExitFileOrUsage;
    }
    files.in = paths[0];
    files.out = paths[1];
    // Checked before the input is read, so a wrong OUT name fails without touching IN.
    const QString ext = extensionOf(files.out);
    if (ext != QLatin1String("vul") && ext != QLatin1String("vuc"))
        return fail(err, files.out,
                    VumaCli::tr("Only .vul and .vuc files keep an altitude reference; the exports hold "
                                "the altitudes as measured."));

    std::optional<LogFileContent> content = readInput(files, err);
    if (!content) return kExitFileOrUsage;
    // A reference into the copy read from IN, so setting BaseAlt here changes what writeOutput
    // saves.
    TMeas& log = content->logs[files.log - 1];
    const QString where = VumaCli::tr("log %1").arg(files.log);
    QString why;
    // The report lines are only collected here and are printed after the file is written, so a
    // failed write leaves stdout empty.
    QStringList lines = {QStringLiteral("log\t%1").arg(files.log)};
    if (reset) {
        // The log's lowest altitude becomes its base, as the help text's "heights above the lowest
        // point".
        log.BaseAlt = LowestAltitude(log);
    } else if (elevation) {
        // at counts from 1, as the sample does in the report; the index passed is one less, and
        // ReferenceForElevation may refuse it with a reason in why.
        const std::optional<double> base = ReferenceForElevation(log, at - 1, *elevation, &why);
        if (!base) return fail(err, files.in, where + QStringLiteral(": ") + why);
        log.BaseAlt = *base;
        lines << QStringLiteral("sample\t%1").arg(at) << QStringLiteral("elevation_m\t") + fixed2(*elevation);
    } else {
        const std::optional<QnhReference> r = ReferenceForQnh(log, *qnh, &why);
        if (!r) return fail(err, files.in, where + QStringLiteral(": ") + why);
        log.BaseAlt = r->baseAlt;
        // The QNH result is reported at sample 1, with its elevation and the largest difference
        // ReferenceForQnh found.
        lines << QStringLiteral("sample\t1") << QStringLiteral("elevation_m\t") + fixed2(r->firstElevationM)
              << QStringLiteral("largest_difference_m\t") + fixed2(r->largestDifferenceM);
    }
    const QString error = writeOutput(files.out, *content, files.log - 1);
    if (!error.isEmpty()) return fail(err, files.out, error);
    // The value is left empty when HasAltitudeReference says the log has none, so the key is
    // always printed.
    lines << QStringLiteral("reference_m\t") + (HasAltitudeReference(log) ? fixed2(log.BaseAlt) : QString());
    for (const QString& line : lines) out << line << '\n';
    return kExitOk;
}

// Parsing follows runReference: a missing value or a repeated --from or --to falls to the "--"
// branch and is rejected; a repeated --log takes the last value.
int runCorrect(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    Files files;
    QStringList paths;
    std::optional<KnownPoint> from, to;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (a == QLatin1String("--log") && hasValue) {
            const std::optional<int> n = parseCount(args[++i]);
            ok = n.has_value();
            files.log = n.value_or(0);
        } else if (a == QLatin1String("--from") && hasValue && !from) {
            from = parsePoint(args[++i]);
            ok = from.has_value();
        } else if (a == QLatin1String("--to") && hasValue && !to) {
            to = parsePoint(args[++i]);
            ok = to.has_value();
        } else if (a.startsWith(QLatin1String("--"))) {
            ok = false;
        } else {
            paths.append(a);
        }
        if (!ok) {
            err << VumaCli::tr(kCorrectUsage);
            return kExitFileOrUsage;
        }
    }
    // Both points are required; their order on the command line does not decide which is earlier,
    // as the later one is found below with qMax.
    if (paths.size() != 2 || files.log == 0 || !from || !to) {
        err << VumaCli::tr(kCorrectUsage);
        return kExitFileOrUsage;
    }
    files.in = paths[0];
    files.out = paths[1];
    const QString ext = extensionOf(files.out);
    // .txt is allowed here and goes to the same CSV export as .csv in writeOutput.
    if (!keepsEveryLog(ext) && ext != QLatin1String("csv") && ext != QLatin1String("txt"))
        return fail(err, files.out, UnsupportedFormatText());

    std::optional<LogFileContent> content = readInput(files, err);
    if (!content) return kExitFileOrUsage;
    // source refers into content->logs, so it must not be used after the append below, which can
    // move the list's items.
    const TMeas& source = content->logs[files.log - 1];
    QString why;
    std::optional<TMeas> corrected = CorrectDrift(source, *from, *to, &why);
    if (!corrected)
        return fail(err, files.in, VumaCli::tr("log %1").arg(files.log) + QStringLiteral(": ") + why);
    // The correction at the later point is what the barometer drifted, with the sign turned.
    const qsizetype later = qMax(from->sample, to->sample);
    const double drift = source.Samples[size_t(later)].Altitude - corrected->Samples[size_t(later)].Altitude;
    const double reference = corrected->BaseAlt;
    // names.value gives an empty name when the file holds fewer names than logs.
    const QString name = CorrectedLogName(content->names.value(files.log - 1));
    content->logs.append(std::move(*corrected));
    content->names.append(name);
    // The copy is last, so added is its number from 1 and added - 1 its index, the one log a .csv
    // or .txt file receives.
    const int added = int(content->logs.size());
    const QString error = writeOutput(files.out, *content, added - 1);
    if (!error.isEmpty()) return fail(err, files.out, error);
    // In a .csv or .txt file the copy is the only log, so its number there is 1.
    out << "log\t" << (keepsEveryLog(ext) ? added : 1) << '\n'
        << "name\t" << EscapeControlChars(name) << '\n'
        << "drift_m\t" << fixed2(drift) << '\n'
        << "reference_m\t" << fixed2(reference) << '\n';
    return kExitOk;
}

}  // namespace

VUMA_CLI_COMMAND(
    "reference",
    QT_TRANSLATE_NOOP(
        "VumaCli",
        "reference IN OUT --log N (--elevation E [--at SAMPLE] | --qnh HPA | --reset)\n"
        "                                 heights above sea level for log N, kept in .vul/.vuc:\n"
        "                                 sample SAMPLE (from 1, default 1) lies at E metres, or\n"
        "                                 the first sample's altitude under the QNH; --reset goes\n"
        "                                 back to heights above the lowest point"),
    runReference);
VUMA_CLI_COMMAND(
    "correct",
    QT_TRANSLATE_NOOP(
        "VumaCli",
        "correct IN OUT --log N --from SAMPLE:ELEVATION --to SAMPLE:ELEVATION\n"
        "                                 add a drift-corrected copy \"c - NAME\" of log N: both\n"
        "                                 samples (from 1) show their elevations (metres); the\n"
        "                                 correction changes evenly with time between them;\n"
        "                                 .vul .vuc .xml get every log, .csv .txt the copy"),
    runCorrect);
