// vuma-cli stats: the flight summary of the logs of a file, one figure per line.
#include <QTextStream>
#include <cmath>

#include "app/cli/clicommand.h"
#include "app/cli/logfileinput.h"
#include "logs/logsummary.h"
#include "support/controlchars.h"

namespace {

const char kUsage[] = "usage: vuma-cli stats FILE [--log N] [--hysteresis M] [--histogram]\n";

// Metres and m/s: a decimal point whatever the locale, 2 decimals, no "-0.00".
QString fixed2(double v) {
    QString text = QString::number(v, 'f', 2);
    if (text == QLatin1String("-0.00")) text = QStringLiteral("0.00");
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

void writeSummary(QTextStream& out, const LogSummary& s, bool histogram) {
    const qint64 period = s.period_ms;
    const auto line = [&out](const char* key, const QString& value) { out << key << '\t' << value << '\n'; };
    line("samples", QString::number(s.samples));
    line("period_ms", QString::number(s.period_ms));
    line("duration_s", seconds(s.samples < 2 ? 0 : (s.samples - 1) * period));
    line("min_alt_m", fixed2(s.min_alt_m));
    line("max_alt_m", fixed2(s.max_alt_m));
    line("gain_m", fixed2(s.gain_m));
    line("start_alt_m", fixed2(s.start_alt_m));
    line("end_alt_m", fixed2(s.end_alt_m));
    line("climb_m", fixed2(s.climb_m));
    line("descent_m", fixed2(s.descent_m));
    line("max_climb_ms", fixed2(s.max_climb_ms));
    line("max_sink_ms", fixed2(s.max_sink_ms));
    line("climbing_s", seconds(s.climbingRates * period));
    line("sinking_s", seconds(s.sinkingRates * period));
    line("autostops", QString::number(s.autostops));
    if (!histogram) return;
    for (const RateBin& bin : s.histogram) {
        out << "bin\t" << fixed2(bin.centre_ms) << '\t' << seconds(bin.rates * period) << '\n';
    }
}

int runStats(const QStringList& args) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    QString path;
    int logNumber = 0;  // 0: every log
    bool histogram = false;
    SummaryOptions options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        bool ok = true;
        if (a == QLatin1String("--histogram")) {
            histogram = true;
        } else if (a == QLatin1String("--log") && i + 1 < args.size()) {
            logNumber = args[++i].toInt(&ok);
            ok = ok && logNumber >= 1;
        } else if (a == QLatin1String("--hysteresis") && i + 1 < args.size()) {
            options.hysteresis_m = args[++i].toDouble(&ok);
            ok = ok && std::isfinite(options.hysteresis_m) && options.hysteresis_m >= 0;
        } else if (a.startsWith(QLatin1String("--")) || !path.isEmpty()) {
            ok = false;
        } else {
            path = a;
        }
        if (!ok) {
            err << kUsage;
            return kExitFileOrUsage;
        }
    }
    if (path.isEmpty()) {
        err << kUsage;
        return kExitFileOrUsage;
    }

    const LogFileResult result = ReadAnyLogFile(path);
    if (!result.ok()) {
        err << EscapeControlChars(path) << ": " << EscapeControlChars(result.error) << "\n";
        return kExitFileOrUsage;
    }
    const LogFileContent& c = result.content;
    if (logNumber > 0) {
        if (logNumber > c.logs.size()) {
            err << EscapeControlChars(path) << ": "
                << QStringLiteral("There is no log %1 in the file.").arg(logNumber) << "\n";
            return kExitFileOrUsage;
        }
        writeSummary(out, SummarizeLog(c.logs[logNumber - 1], options), histogram);
        return kExitOk;
    }
    for (qsizetype i = 0; i < c.logs.size(); ++i) {
        if (i > 0) out << '\n';
        out << "log\t" << (i + 1) << '\n' << "name\t" << EscapeControlChars(c.names.value(i)) << '\n';
        writeSummary(out, SummarizeLog(c.logs[i], options), histogram);
    }
    return kExitOk;
}

}  // namespace

VUMA_CLI_COMMAND("stats",
                 "stats FILE [--log N] [--hysteresis M] [--histogram]\n"
                 "                                 flight summary of each log: duration, altitudes, climb,\n"
                 "                                 descent, best climb, worst sink (key<TAB>value lines)",
                 runStats);
