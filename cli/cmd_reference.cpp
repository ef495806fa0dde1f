// vuma-cli reference / correct: heights above sea level for a log of a file (a known elevation
// at a sample, or a QNH), and a drift-corrected copy between two points of known elevation.
// Samples count from 1, as logs do; elevations are metres.
#include <QTextStream>
#include <cmath>
#include <optional>

#include "cli/cliarguments.h"
#include "cli/clicommand.h"
#include "cli/logfileinput.h"
#include "cli/logoutput.h"
#include "files/logfile.h"
#include "model/altitude.h"
#include "model/altitudereference.h"
#include "support/controlchars.h"
#include "support/units.h"

namespace {

// Usage line for reference. QT_TRANSLATE_NOOP only marks the English text for translation and
// leaves it in the array. The bracketed group means exactly one of the three options, which
// runReference checks after parsing.
const char kReferenceUsage[] = QT_TRANSLATE_NOOP(
    "VumaCli",
    "usage: vuma-cli reference IN OUT --log N (--elevation E [--at SAMPLE] | --qnh HPA | --reset)\n");
// Usage line for correct. Both points are written SAMPLE:ELEVATION, which parsePoint reads and
// pointCheck accepts or refuses.
const char kCorrectUsage[] =
    QT_TRANSLATE_NOOP("VumaCli",
                      "usage: vuma-cli correct IN OUT --log N --from SAMPLE:ELEVATION --to SAMPLE:ELEVATION "
                      "[--heights shown|stored]\n");

// Names of the two positionals shared by both commands. positionals()[0] is the file read and
// positionals()[1] the file written.
const QList<const char*> kInAndOut = {QT_TRANSLATE_NOOP("VumaCli", "IN"),
                                      QT_TRANSLATE_NOOP("VumaCli", "OUT")};

// Metres with 2 decimals and a decimal point whatever the locale; no "-0.00".
QString fixed2(double v) {
    return HeightText(v, DisplayUnits(), {NumberStyle::Script, Precision::Fine, UnitShown::None});
}

// "SAMPLE:ELEVATION", the sample from 1; the elevation may be negative.
std::optional<KnownPoint> parsePoint(const QString& text) {
    // The text is split at the first colon, so the elevation part may carry a minus sign but not a
    // second colon. For example, "12:-3.5" splits into "12" and "-3.5".
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) return std::nullopt;
    bool sampleOk = false;
    bool elevationOk = false;
    const qint64 sample = text.left(colon).trimmed().toLongLong(&sampleOk);
    const double elevation = text.mid(colon + 1).trimmed().toDouble(&elevationOk);
    // Refuses sample 0, any sample above kLogMaxSamples, text that is not a number, and infinite
    // or NaN elevations. The sample is not compared with the length of any log here.
    if (!sampleOk || sample < 1 || sample > kLogMaxSamples || !elevationOk || !std::isfinite(elevation))
        return std::nullopt;
    // The sample is stored from 0, so "12:-3.5" becomes KnownPoint{11, -3.5}.
    return KnownPoint{qsizetype(sample - 1), elevation};
}

// Returns the option check given to the parser for --from and --to. An empty string accepts the
// value. Otherwise the message names the option and shows the value with its control characters
// escaped.
CliValueCheck pointCheck() {
    return [](const QString& option, const QString& value) {
        if (parsePoint(value)) return QString();
        return VumaCli::tr(
                   "%1 takes SAMPLE:ELEVATION, a sample from 1 and an elevation in metres, not \"%2\"")
            .arg(option, EscapeControlChars(value));
    };
}

// Hands the message to TellFileError and returns its result, which runReference and runCorrect
// return as the exit code. readInput ignores it.
int fail(QTextStream& err, const QString& path, const QString& text) {
    return TellFileError(err, path, text);
}

// Reads IN into the document and checks --log against it; false after telling why.
bool readInput(const QString& in, int log, LogDocument& document, QTextStream& err) {
    // The whole file is read before the log number can be checked against it.
    LogFileResult read = ReadAnyLogFile(in);
    if (!read.ok()) {
        fail(err, in, read.error);
        return false;
    }
    // Logs count from 1, so a log number equal to the number of logs names the last one.
    if (log > read.content.logs.size()) {
        fail(err, in, VumaCli::tr("There is no log %1 in the file.").arg(log));
        return false;
    }
    // The file's content is moved into the document; read is not used after this.
    LoadDocument(document, std::move(read.content), in);
    return true;
}

// Order of work: parse and check the options, check the output's format, read the file, set the
// reference, write the file. Only then is the report printed on stdout.
int runReference(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Built once, on the first call, and shared by later calls.
    static const CliSyntax syntax{"reference",
                                  kReferenceUsage,
                                  {LogNumberOption(true), CliOption{"--elevation", true, AnyNumber()},
                                   CliOption{"--at", true, WholeNumberFrom(1, kLogMaxSamples)},
                                   CliOption{"--qnh", true, AnyNumber()}, CliOption{"--reset"}},
                                  kInAndOut};
    int code = kExitOk;
    // When no arguments come back, code already holds the exit code to return.
    const std::optional<CliArguments> arguments = ReadCliArguments(args, syntax, &code);
    if (!arguments) return code;
    const bool elevationGiven = arguments->has("--elevation");
    const bool qnhGiven = arguments->has("--qnh");
    const bool reset = arguments->has("--reset");
    // Exactly one way to the reference; --at only with an elevation.
    if (int(elevationGiven) + int(qnhGiven) + int(reset) != 1)
        return arguments->refuse(VumaCli::tr("give one of --elevation, --qnh and --reset"));
    // Without this refusal, --at given with --qnh or --reset would be silently ignored.
    if (arguments->has("--at") && !elevationGiven)
        return arguments->refuse(VumaCli::tr("--at goes with --elevation"));
    // When an option is absent, its default of 1 is used: log 1, and sample 1 for --at.
    const int logNumber = arguments->wholeNumber("--log", 1);
    const int at = arguments->wholeNumber("--at", 1);
    const QString in = arguments->positionals()[0];
    const QString outPath = arguments->positionals()[1];
    // The output name is checked before the input is read, so a wrong extension costs no reading.
    // Only log-file formats can hold a reference.
    const std::optional<SaveFormat> format = LogOutputFormat(outPath);
    if (!format || !IsLogFileFormat(*format))
        return fail(err, outPath,
                    VumaCli::tr("Only .vul and .vuc files keep an altitude reference; the exports hold "
                                "the altitudes as measured."));

    // The same document and edits as the window's.
    LogDocument document;
    // readInput has already told why on stderr.
    if (!readInput(in, logNumber, document, err)) return kExitFileOrUsage;
    // i counts from 0 and indexes the document's logs.
    const int i = logNumber - 1;
    // Read again at the end, after setReference, for the reference_m line.
    const TMeas& log = document.logs()[i];
    const QString where = VumaCli::tr("log %1").arg(logNumber);
    QString why;
    // Report lines are gathered here and printed only after the write succeeds, so a failed write
    // leaves stdout empty.
    QStringList lines = {QStringLiteral("log\t%1").arg(logNumber)};
    if (reset) {
        // Going back to heights above the lowest point. Only the log and reference_m lines are
        // reported.
        document.setReference(i, LowestAltitude(log), QString());
    } else if (elevationGiven) {
        const double elevation = arguments->number("--elevation", 0);
        // at - 1 turns the 1-based sample into an index. When no reference can be found, why is
        // filled and the command fails without writing.
        const std::optional<double> base = ReferenceForElevation(log, at - 1, elevation, &why);
        if (!base) return fail(err, in, where + QStringLiteral(": ") + why);
        document.setReference(i, *base, QString());
        lines << QStringLiteral("sample\t%1").arg(at) << QStringLiteral("elevation_m\t") + fixed2(elevation);
    } else {
        // A QNH reference is reported as if given at sample 1, together with that sample's
        // elevation and the largest difference.
        const std::optional<QnhReference> r = ReferenceForQnh(log, arguments->number("--qnh", 0), &why);
        if (!r) return fail(err, in, where + QStringLiteral(": ") + why);
        document.setReference(i, r->baseAlt, QString());
        lines << QStringLiteral("sample\t1") << QStringLiteral("elevation_m\t") + fixed2(r->firstElevationM)
              << QStringLiteral("largest_difference_m\t") + fixed2(r->largestDifferenceM);
    }
    if (WriteDocumentAndTell(err, outPath, document, WriteLogsOptions()) != kExitOk) return kExitFileOrUsage;
    // reference_m is left empty when the log has no altitude reference after the edit.
    lines << QStringLiteral("reference_m\t") + (HasAltitudeReference(log) ? fixed2(log.BaseAlt) : QString());
    for (const QString& line : lines) out << line << '\n';
    return kExitOk;
}

// Order of work: parse the arguments, check the output, read the file, build the corrected copy,
// insert it after its source, write, then report.
int runCorrect(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    static const CliSyntax syntax{"correct",
                                  kCorrectUsage,
                                  {LogNumberOption(true), CliOption{"--from", true, pointCheck(), true},
                                   CliOption{"--to", true, pointCheck(), true}, HeightsOption()},
                                  kInAndOut};
    int code = kExitOk;
    const std::optional<CliArguments> arguments = ReadCliArguments(args, syntax, &code);
    if (!arguments) return code;
    const int logNumber = arguments->wholeNumber("--log", 1);
    // parsePoint runs again on the option text to get the 0-based KnownPoint values.
    const KnownPoint from = *parsePoint(arguments->value("--from"));
    const KnownPoint to = *parsePoint(arguments->value("--to"));
    const QString in = arguments->positionals()[0];
    const QString outPath = arguments->positionals()[1];
    // The output is checked before the input is read.
    if (!CheckLogOutput(err, outPath)) return kExitFileOrUsage;

    LogDocument document;
    if (!readInput(in, logNumber, document, err)) return kExitFileOrUsage;
    const int i = logNumber - 1;
    const TMeas& source = document.logs()[i];
    QString why;
    // CorrectDrift returns a new log; source is left as it was.
    std::optional<TMeas> corrected = CorrectDrift(source, from, to, &why);
    if (!corrected) return fail(err, in, VumaCli::tr("log %1").arg(logNumber) + QStringLiteral(": ") + why);
    // The correction at the later point is what the barometer drifted, with the sign turned.
    const qsizetype later = qMax(from.sample, to.sample);
    // Continuing the example: if the source reads 530 m at sample 99 and the copy reads 520 m,
    // drift_m is 10.00.
    const double drift = source.Samples[size_t(later)].Altitude - corrected->Samples[size_t(later)].Altitude;
    // Read before the copy is moved into the document two steps below.
    const double reference = corrected->BaseAlt;
    const QString name = CorrectedLogName(document.name(i));
    // Right after its source, as the window puts it.
    document.insertAfter(i, std::move(*corrected), name, {LogSource::Kind::Copy, document.name(i)},
                         QString());
    // added is the copy's 1-based number. The source is at index i and the copy goes to i + 1, so
    // its number is i + 2. For example, log 3 gives i = 2 and a copy numbered 4.
    const int added = i + 2;
    // .csv and .txt take the corrected copy alone.
    WriteLogsOptions options = WriteOptionsFrom(*arguments);
    // options.log takes the copy's 0-based index.
    options.log = added - 1;
    if (WriteDocumentAndTell(err, outPath, document, options) != kExitOk) return kExitFileOrUsage;
    // A format that holds every log reports the copy's number in the file. A single-log export
    // holds only the copy, so it reports 1.
    out << "log\t" << (HoldsEveryLog(*LogOutputFormat(outPath)) ? added : 1) << '\n'
        << "name\t" << EscapeControlChars(name) << '\n'
        << "drift_m\t" << fixed2(drift) << '\n'
        << "reference_m\t" << fixed2(reference) << '\n';
    return kExitOk;
}

}  // namespace

// Registers reference under its name with its help text and runReference.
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
// Registers correct under its name with its help text and runCorrect.
VUMA_CLI_COMMAND(
    "correct",
    QT_TRANSLATE_NOOP(
        "VumaCli",
        "correct IN OUT --log N --from SAMPLE:ELEVATION --to SAMPLE:ELEVATION [--heights shown|stored]\n"
        "                                 add a drift-corrected copy \"c - NAME\" of log N: both\n"
        "                                 samples (from 1) show their elevations (metres); the\n"
        "                                 correction changes evenly with time between them;\n"
        "                                 .vul .vuc .xml get every log, .csv .txt the copy; the\n"
        "                                 exports write its heights above sea level unless\n"
        "                                 --heights stored"),
    runCorrect);
