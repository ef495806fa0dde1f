// vuma-cli stats: the flight summary of the logs of a file, one figure per line; vuma-cli phases:
// the flight phases of a log, one per line.
#include <QTextStream>
#include <cmath>

#include "cli/cliarguments.h"
#include "cli/clicommand.h"
#include "cli/logfileinput.h"
#include "model/flightphases.h"
#include "model/logsummary.h"
#include "support/controlchars.h"
#include "support/units.h"

namespace {

// Turns smaller than this are ignored; a larger one would leave no climb of any flight.
constexpr double kLargestHysteresisM = 10000;

// Usage line printed for wrong arguments.
const char kUsage[] = QT_TRANSLATE_NOOP(
    "VumaCli",
    "usage: vuma-cli stats FILE [--log N] [--hysteresis M] [--histogram] [--units metric|imperial]\n");

// A decimal point whatever the locale, no "-0.00": 2 decimals of metres and m/s, 1 of feet,
// whole ft/min.
const FigureStyle kFigure{NumberStyle::Script, Precision::Fine, UnitShown::None};

// Seconds from whole milliseconds, exactly: "1199", "0.6", "12.25".
QString seconds(qint64 ms) {
    // Integer division rounds toward zero, so the sign of a value of -1 s or less stays on the
    // whole part. Examples: 12250 gives "12" and -1500 gives "-1".
    QString text = QString::number(ms / 1000);
    const qint64 rest = ms % 1000;
    if (rest != 0) {
        // The fraction is padded to three digits and its trailing zeros are dropped. 250 gives
        // "25", 600 gives "6" and 50 gives "05".
        QString fraction = QStringLiteral("%1").arg(rest < 0 ? -rest : rest, 3, 10, QLatin1Char('0'));
        while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
        // Between -1 s and 0 the whole part is "0" and carries no sign, so one is added: -600 ms
        // gives "-0.6".
        if (ms < 0 && ms > -1000) text.prepend(QLatin1Char('-'));
        text += QLatin1Char('.') + fraction;
    }
    return text;
}

// The flight phases' figures, after the summary's: the first take-off, the last landing and
// the time in the air from whole periods, so they are exact; "--" where a log has none.
void writePhaseFigures(QTextStream& out, const FlightPhases& p, qint64 period, const DisplayUnits& units) {
    const auto line = [&out](const char* key, const QString& value) { out << key << '\t' << value << '\n'; };
    // A negative sample index means none and prints "--". Otherwise the index times the period
    // gives milliseconds.
    const auto sample = [period](qint64 s) { return s < 0 ? QStringLiteral("--") : seconds(s * period); };
    qint64 airtimeMs = 0;
    // Airtime is the sum of the flight phases' spans. A flight from sample 10 to sample 70 at 500
    // ms adds 30000 ms, printed as "30".
    for (const FlightPhase& phase : p.phases) {
        if (phase.kind == PhaseKind::Flight) airtimeMs += (phase.lastSample - phase.firstSample) * period;
    }
    line("kind", p.kind == LogKind::Flight ? QStringLiteral("flight") : QStringLiteral("ground"));
    line("flights", QString::number(p.flights));
    line("takeoff_s", sample(p.firstTakeoff));
    line("landing_s", sample(p.lastLanding));
    line("airtime_s", seconds(airtimeMs));
    line("climbs", QString::number(p.climbs));
    out << "best_climb_gain" << units.altitudeKeySuffix() << '\t'
        << HeightText(p.bestClimb.gain_m, units, kFigure) << '\n';
    // Heights an hour: metres or feet.
    const QString perHour = units.altitudeKeySuffix() + QStringLiteral("_per_h");
    out << "ascent" << perHour << '\t' << HeightText(p.ascentRate_m_per_h, units, kFigure) << '\n';
    out << "descent" << perHour << '\t' << HeightText(p.descentRate_m_per_h, units, kFigure) << '\n';
}

void writeSummary(QTextStream& out, const TMeas& log, const SummaryOptions& options, bool histogram,
                  const DisplayUnits& units) {
    // Order of output: the summary figures, then the phase figures, then the histogram bins when
    // asked for.
    const LogSummary s = SummarizeLog(log, options);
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
    // Duration is (samples - 1) periods, and 0 for fewer than 2 samples. For example, 121 samples
    // at 1000 ms give "120".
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
    // The counts of climbing and sinking rates become times by multiplying by the period.
    line(QStringLiteral("climbing_s"), seconds(s.climbingRates * period));
    line(QStringLiteral("sinking_s"), seconds(s.sinkingRates * period));
    line(QStringLiteral("autostops"), QString::number(s.autostops));
    // The phases come from the log alone; the hysteresis in options is not passed to
    // DetectFlightPhases.
    writePhaseFigures(out, DetectFlightPhases(log), period, units);
    if (!histogram) return;
    // Each bin prints its centre rate and the time spent in it.
    for (const RateBin& bin : s.histogram) {
        out << "bin\t" << RateText(bin.centre_ms, units, kFigure) << '\t' << seconds(bin.rates * period)
            << '\n';
    }
}

// Order of work: parse the options, read the file, set the bin width for the units, then print one
// log or every log.
int runStats(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    static const CliSyntax syntax{
        "stats",
        kUsage,
        {LogNumberOption(), CliOption{"--hysteresis", true, NumberFrom(0, kLargestHysteresisM)},
         CliOption{"--histogram"},
         CliOption{"--units", true, OneOf({QStringLiteral("metric"), QStringLiteral("imperial")})}},
        {QT_TRANSLATE_NOOP("VumaCli", "FILE")}};
    int code = kExitOk;
    const std::optional<CliArguments> arguments = ReadCliArguments(args, syntax, &code);
    if (!arguments) return code;
    const QString path = arguments->positionals()[0];
    // 0 stands for no --log given, which means every log.
    const int logNumber = arguments->wholeNumber("--log", 0);  // 0: every log
    const bool histogram = arguments->has("--histogram");
    SummaryOptions options;
    // Without --hysteresis, the default from SummaryOptions stays.
    options.hysteresis_m = arguments->number("--hysteresis", options.hysteresis_m);
    UnitSystem system = UnitSystem::Metric;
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
    // With one log asked for, the log and name lines are left out.
    if (logNumber > 0) {
        if (logNumber > c.logs.size()) {
            err << EscapeControlChars(path) << ": "
                << VumaCli::tr("There is no log %1 in the file.").arg(logNumber) << "\n";
            return kExitFileOrUsage;
        }
        writeSummary(out, c.logs[logNumber - 1], options, histogram, units);
        return kExitOk;
    }
    for (qsizetype i = 0; i < c.logs.size(); ++i) {
        // A blank line separates logs.
        if (i > 0) out << '\n';
        // QList::value gives an empty name when names has fewer entries than logs.
        out << "log\t" << (i + 1) << '\n' << "name\t" << EscapeControlChars(c.names.value(i)) << '\n';
        writeSummary(out, c.logs[i], options, histogram, units);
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
        "                                 descent, best climb, worst sink, then the flight phases:\n"
        "                                 kind, flights, take-off, landing, airtime, climbs,\n"
        "                                 ascent and descent per hour (key<TAB>value lines);\n"
        "                                 imperial keys end in _ft and _fpm (bins of 100 ft/min),\n"
        "                                 the hysteresis M is in metres"),
    runStats);

namespace {

const char kPhasesUsage[] =
    QT_TRANSLATE_NOOP("VumaCli", "usage: vuma-cli phases FILE [--log N] [--units metric|imperial]\n");

// The words of the phases' kinds, for scripts: never translated.
QString kindWord(PhaseKind kind) {
    // The output words are fixed English so that scripts can rely on them.
    switch (kind) {
        case PhaseKind::Ground:
            return QStringLiteral("ground");
        case PhaseKind::Flight:
            return QStringLiteral("flight");
        case PhaseKind::Pause:
            return QStringLiteral("pause");
        case PhaseKind::Climb:
            return QStringLiteral("climb");
        case PhaseKind::Ascent:
            return QStringLiteral("ascent");
        case PhaseKind::Descent:
            return QStringLiteral("descent");
    }
    // Reached only for a value outside the listed kinds, which then prints an empty word.
    return QString();
}

void writePhases(QTextStream& out, const TMeas& log, const DisplayUnits& units) {
    // A period that is not positive falls back to 1000 ms. writeSummary instead takes the period
    // from the summary.
    const qint64 period = log.SamplePeriod > 0 ? log.SamplePeriod : 1000;
    // Header line. The suffixes follow the units, as in stats.
    out << "kind\tstart_s\tend_s\tgain" << units.altitudeKeySuffix() << "\tmean_rate" << units.rateKeySuffix()
        << '\n';
    // Each phase gives one line: kind, start and end in seconds, gain, and mean rate.
    for (const FlightPhase& p : DetectFlightPhases(log).phases) {
        out << kindWord(p.kind) << '\t' << seconds(p.firstSample * period) << '\t'
            << seconds(p.lastSample * period) << '\t' << HeightText(p.gain_m, units, kFigure) << '\t'
            << RateText(p.meanRate_ms, units, kFigure) << '\n';
    }
}

// Order of work: parse the options, read the file, then print one log or every log, each as a
// header and its phases.
int runPhases(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    static const CliSyntax syntax{
        "phases",
        kPhasesUsage,
        {LogNumberOption(),
         CliOption{"--units", true, OneOf({QStringLiteral("metric"), QStringLiteral("imperial")})}},
        {QT_TRANSLATE_NOOP("VumaCli", "FILE")}};
    int code = kExitOk;
    const std::optional<CliArguments> arguments = ReadCliArguments(args, syntax, &code);
    if (!arguments) return code;
    const QString path = arguments->positionals()[0];
    // 0 stands for no --log given, which means every log.
    const int logNumber = arguments->wholeNumber("--log", 0);  // 0: every log
    UnitSystem system = UnitSystem::Metric;
    ParseUnitSystem(arguments->word("--units", QStringLiteral("metric")), &system);
    const DisplayUnits units(system);

    const LogFileResult result = ReadAnyLogFile(path);
    if (!result.ok()) {
        err << EscapeControlChars(path) << ": " << EscapeControlChars(result.error) << "\n";
        return kExitFileOrUsage;
    }
    const LogFileContent& c = result.content;
    if (logNumber > 0) {
        // Logs count from 1, so a log number equal to the count names the last log.
        if (logNumber > c.logs.size()) {
            err << EscapeControlChars(path) << ": "
                << VumaCli::tr("There is no log %1 in the file.").arg(logNumber) << "\n";
            return kExitFileOrUsage;
        }
        writePhases(out, c.logs[logNumber - 1], units);
        return kExitOk;
    }
    for (qsizetype i = 0; i < c.logs.size(); ++i) {
        // A blank line separates logs; each log is headed by its number and name.
        if (i > 0) out << '\n';
        out << "log\t" << (i + 1) << '\n' << "name\t" << EscapeControlChars(c.names.value(i)) << '\n';
        writePhases(out, c.logs[i], units);
    }
    return kExitOk;
}

}  // namespace

VUMA_CLI_COMMAND(
    "phases",
    QT_TRANSLATE_NOOP(
        "VumaCli",
        "phases FILE [--log N] [--units metric|imperial]\n"
        "                                 flight phases of each log from its altitude curve, one\n"
        "                                 a line after a header: kind, start_s, end_s, gain_m,\n"
        "                                 mean_rate_ms (_ft, _fpm in imperial); kinds: ground,\n"
        "                                 flight and pause cover the log, each followed by the\n"
        "                                 climbs of a flight or the ascents and descents (turns\n"
        "                                 under 3 m ignored) of the ground; seconds from the\n"
        "                                 log's start, auto stops not counted"),
    runPhases);
