// vuma-cli stats: the flight summary of the logs of a file, one figure per line.
#include <QTextStream>
#include <cmath>

#include "app/cli/clicommand.h"
#include "app/cli/logfileinput.h"
#include "logs/logsummary.h"
#include "support/controlchars.h"
#include "support/units.h"

namespace {

const char kUsage[] = QT_TRANSLATE_NOOP(
    "VumaCli",
    "usage: vuma-cli stats FILE [--log N] [--hysteresis M] [--histogram] [--units metric|imperial]\n");

// A decimal point whatever the locale, no "-0.00": 2 decimals of metres and m/s, 1 of feet,
// whole ft/min.
QString fixed(double v, int decimals) {
    QString text = QString::number(v, 'f', decimals);
    // A small negative value rounded to nothing.
    if (text.startsWith(QLatin1Char('-')) && text.mid(1) == QString::number(0.0, 'f', decimals))
        text.remove(0, 1);
    return text;
}

// Seconds from whole milliseconds, exactly: "1199", "0.6", "12.25".
QString seconds(qint64 ms) {
    QString text = QString::number(ms / 1000);
    const qint64 rest = ms % 1000;
    if (rest != 0) {
        QString fraction = QStringLiteral("%1").arg(rest < 0 ? -rest : rest, 3, 10, QLatin1Char('0'));
        while (fraction.endsWith(QLatin1Char('0'))) fraction.chop(1);
        if (ms < 0 && ms > -1000) text.prepend(QLatin1Char('-'));
        text += QLatin1Char('.') + fraction;
    }
    return text;
}

void writeSummary(QTextStream& out, const LogSummary& s, bool histogram, const DisplayUnits& units) {
    const qint64 period = s.period_ms;
    const auto line = [&out](const QString& key, const QString& value) {
        out << key << '\t' << value << '\n';
    };
    // Heights end in _m or _ft, rates in _ms or _fpm.
    const auto height = [&](const char* key, double metres) {
        line(QLatin1String(key) + units.altitudeKeySuffix(),
             fixed(units.altitude(metres), units.altitudeDecimals()));
    };
    const auto rate = [&](const char* key, double metresPerSecond) {
        line(QLatin1String(key) + units.rateKeySuffix(),
             fixed(units.rate(metresPerSecond), units.rateDecimals()));
    };
    line(QStringLiteral("samples"), QString::number(s.samples));
    line(QStringLiteral("period_ms"), QString::number(s.period_ms));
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
    for (const RateBin& bin : s.histogram) {
        out << "bin\t" << fixed(units.rate(bin.centre_ms), units.rateDecimals()) << '\t'
            << seconds(bin.rates * period) << '\n';
    }
}

int runStats(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    QString path;
    int logNumber = 0;  // 0: every log
    bool histogram = false;
    SummaryOptions options;
    UnitSystem system = UnitSystem::Metric;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        bool ok = true;
        if (a == QLatin1String("--histogram")) {
            histogram = true;
        } else if (a == QLatin1String("--log") && i + 1 < args.size()) {
            logNumber = args[++i].toInt(&ok);
            ok = ok && logNumber >= 1;
        } else if (a == QLatin1String("--units") && i + 1 < args.size()) {
            ok = ParseUnitSystem(args[++i], &system);
        } else if (a == QLatin1String("--hysteresis") && i + 1 < args.size()) {
            options.hysteresis_m = args[++i].toDouble(&ok);
            ok = ok && std::isfinite(options.hysteresis_m) && options.hysteresis_m >= 0;
        } else if (a.startsWith(QLatin1String("--")) || !path.isEmpty()) {
            ok = false;
        } else {
            path = a;
        }
        if (!ok) {
            err << VumaCli::tr(kUsage);
            return kExitFileOrUsage;
        }
    }
    if (path.isEmpty()) {
        err << VumaCli::tr(kUsage);
        return kExitFileOrUsage;
    }

    const LogFileResult result = ReadAnyLogFile(path);
    if (!result.ok()) {
        err << EscapeControlChars(path) << ": " << EscapeControlChars(result.error) << "\n";
        return kExitFileOrUsage;
    }
    const LogFileContent& c = result.content;
    const DisplayUnits units(system);
    options.binWidth_ms = units.histogramBinMs();
    if (logNumber > 0) {
        if (logNumber > c.logs.size()) {
            err << EscapeControlChars(path) << ": "
                << VumaCli::tr("There is no log %1 in the file.").arg(logNumber) << "\n";
            return kExitFileOrUsage;
        }
        writeSummary(out, SummarizeLog(c.logs[logNumber - 1], options), histogram, units);
        return kExitOk;
    }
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
