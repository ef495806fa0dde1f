/*
 * Reads the reply-quirk command-line options into SimDeviceOptions, moving the index past any
 * value it consumes. The return value tells whether the option was recognized, while *ok reports a
 * missing or bad value.
 */
#include "sim/simreplyknobs.h"

bool ParseSimReplyKnob(const QStringList& args, int& i, SimDeviceOptions& options, bool* ok) {
    const QString& a = args[i];
    auto value = [&](QString* v) {
        if (i + 1 >= args.size()) return false;
        *v = args[++i];
        return true;
    };
    // Only an integer from 0 to max is stored; "--split 5000" fails because it is over 4096 and
    // leaves the option as it was.
    auto count = [&](int* out, int max) {
        QString v;
        bool good = value(&v);
        const int n = good ? v.toInt(&good) : 0;
        if (good && n >= 0 && n <= max) *out = n;
        return good && n >= 0 && n <= max;
    };
    QString v;
    if (a == QLatin1String("--latency-ms")) {
        *ok = count(&options.answerDelayMs, 60000);
    } else if (a == QLatin1String("--split")) {
        *ok = count(&options.replySplitBytes, 4096);
    } else if (a == QLatin1String("--drop-echo")) {
        *ok = value(&v) && !v.isEmpty();
        options.dropEchoOf << v;
    } else if (a == QLatin1String("--refuse")) {
        *ok = value(&v) && !v.isEmpty();
        options.refuse << v;
    } else if (a == QLatin1String("--status-before-echo")) {
        // Flag options never write *ok, so the caller must set it beforehand.
        options.statusBeforeEcho = true;
    } else if (a == QLatin1String("--cfg-crlf")) {
        options.cfgLineEnd = true;
    } else {
        return false;
    }
    return true;
}
