// vuma-cli stats: the flight summary of the logs of a file, one figure per line.
#include <QTextStream>
#include <cmath>

#include "app/cli/cliarguments.h"
#include "app/cli/clicommand.h"
#include "app/cli/logfileinput.h"
#include "logs/logsummary.h"
#include "support/controlchars.h"
#include "support/units.h"

namespace {

// Turns smaller than this are ignored; a larger one would leave no climb of any flight.
constexpr double kLargestHysteresisM = 10000;

// Printed through VumaCli::tr by the shared argument reader, which knows it from the syntax below.
const char kUsage[] = QT_TRANSLATE_NOOP(
    "VumaCli",
    "usage: vuma-cli stats FILE [--log N] [--hysteresis M] [--histogram] [--units metric|imperial]\n");

// A decimal point whatever the locale, no "-0.00": 2 decimals of metres and m/s, 1 of feet,
// whole ft/min.
const FigureStyle kFigure{NumberStyle::Script, Precision::Fine, UnitShown::None};

// Seconds from whole milliseconds, exactly: "1199", "0.6", "12.25".
QString seconds(qint64 ms) {
    // Division truncates toward zero: 12250 ms gives "12" and rest 250, which loses its trailing
    // zero to "25", so "12.25".
    QString text = QString::number(ms / 1000);
    const qint64 rest = ms % 1000;
    if (rest != 0) {
        QString fraction = QStringLiteral("%1").arg(rest < 0 ? -rest : rest, 3, 10, QLatin1Char('0'));
        while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
        // For -999 to -1 ms the whole part is "0" and the sign would be lost: -600 gives "0" and
        // rest 600, so "-0.6"; from -1000 down the whole part already has the minus, as -1500
        // gives "-1.5".
        if (ms < 0 && ms > -1000) text.prepend(QLatin1Char('-'));
        text += QLatin1Char('.') + fraction;
    }
    return text;
}

// Times are counts of samples or rates times the period, so they stay whole milliseconds until
// seconds prints them.
void writeSummary(QTextStream& out, const LogSummary& s, bool histogram, const DisplayUnits& units) {
    const qint64 period = s.period_ms;
    const auto line = [&out](const QString& key, const QString& value) {
        out << key << '\t' << value << '\n';
    };
    // Heights end in _m or _ft, rates in _ms or _fpm.
    const auto height = [&](const char* key, double metres) {
        line(QLatin1String(key) + units.altitudeKeySuffix(), HeightText(metres, units, kFigure));
    };
    const auto rate = [&](const char* key, double metresPerSecond) {
        line(QLatin1String(key) + units.rateKeySuffix(), RateText(metresPerSecond, units, kFigure));
    };
    line(QStringLiteral("samples"), QString::number(s.samples));
    line(QStringLiteral("period_ms"), QString::number(s.period_ms));
    // A log of one sample or none lasts 0 s; otherwise 5 samples at 200 ms span 4 periods, "0.8".
    line(QStringLiteral("duration_s"), seconds(s.samples < 2 ? 0 : (s.samples - 1) * period));
    height("min_alt", s.min_alt_m);
    height("max_alt", s.max_alt_m);
    height("gain", s.gain_m);
    height("start_alt", s.start_alt_m);
    height("end_alt", s.end_alt_m);
    height("climb", s.climb_m);
    height("descent", s.descent_m);
    rate("max_climb", s.max_climb_ms);
    rate("max_sink", s.max_sink_ms);
    line(QStringLiteral("climbing_s"), seconds(s.climbingRates * period));
    line(QStringLiteral("sinking_s"), seconds(s.sinkingRates * period));
    line(QStringLiteral("autostops"), QString::number(s.autostops));
    if (!histogram) return;
    // Each bin line gives its centre rate and the time spent in it, in the units chosen.
    for (const RateBin& bin : s.histogram) {
        out << "bin\t" << RateText(bin.centre_ms, units, kFigure) << '\t' << seconds(bin.rates * period)
            << '\n';
    }
}

int runStats(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Built once on the first call; --log and --hysteresis values are checked by it, the
    // hysteresis between 0 and kLargestHysteresisM metres.
    static const CliSyntax syntax{
        "stats",
        kUsage,
        {LogNumberOption(), CliOption{"--hysteresis", true, NumberFrom(0, kLargestHysteresisM)},
         CliOption{"--histogram"},
         CliOption{"--units", true, OneOf({QStringLiteral("metric"), QStringLiteral("imperial")})}},
        {QT_TRANSLATE_NOOP("VumaCli", "FILE")}};
    int code = kExitOk;
    // On failure code holds the exit code to return; the reader has already told why.
    const std::optional<CliArguments> arguments = ReadCliArguments(args, syntax, &code);
    if (!arguments) return code;
    const QString path = arguments->positionals()[0];
    // The default 0 selects the every-log output below.
    const int logNumber = arguments->wholeNumber("--log", 0);  // 0: every log
    const bool histogram = arguments->has("--histogram");
    SummaryOptions options;
    options.hysteresis_m = arguments->number("--hysteresis", options.hysteresis_m);
    UnitSystem system = UnitSystem::Metric;
    // If the word does not parse, system stays Metric.
    ParseUnitSystem(arguments->word("--units", QStringLiteral("metric")), &system);

    const LogFileResult result = ReadAnyLogFile(path);
    if (!result.ok()) {
        err << EscapeControlChars(path) << ": " << EscapeControlChars(result.error) << "\n";
        return kExitFileOrUsage;
    }
    const LogFileContent& c = result.content;
    const DisplayUnits units(system);
    // The bin width depends on the units, so it is set only once they are known.
    options.binWidth_ms = units.histogramBinMs();
    if (logNumber > 0) {
        // logNumber counts from 1, so the number of logs itself is the last one.
        if (logNumber > c.logs.size()) {
            err << EscapeControlChars(path) << ": "
                << VumaCli::tr("There is no log %1 in the file.").arg(logNumber) << "\n";
            return kExitFileOrUsage;
        }
        writeSummary(out, SummarizeLog(c.logs[logNumber - 1], options), histogram, units);
        return kExitOk;
    }
    // Blocks are separated by an empty line and each starts with its log number from 1 and its
    // name, empty when the file has fewer names than logs.
    for (qsizetype i = 0; i < c.logs.size(); ++i) {
        if (i > 0) out << '\n';
        out << "log\t" << (i + 1) << '\n' << "name\t" << EscapeControlChars(c.names.value(i)) << '\n';
        writeSummary(out, SummarizeLog(c.logs[i], options), histogram, units);
    }
    return kExitOk;
}

}  // namespace

VUMA_CLI_COMMAND(
    "stats",
    QT_TRANSLATE_NOOP(
        "VumaCli",
        "stats FILE [--log N] [--hysteresis M] [--histogram] [--units metric|imperial]\n"
        "                                 flight summary of each log: duration, altitudes, climb,\n"
        "                                 descent, best climb, worst sink (key<TAB>value lines);\n"
        "                                 imperial keys end in _ft and _fpm (bins of 100 ft/min),\n"
        "                                 the hysteresis M is in metres"),
    runStats);
