/*
 * Checks a log against the limits declared in its header. It tests the sample period first, then
 * each altitude in order, and returns a translated message for the first value out of range, or an
 * empty string when every value passes.
 */
#include "model/logchecks.h"

#include <QCoreApplication>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(LogChecks)
};
}  // namespace

QString ImpossibleLogValue(const TMeas& log) {
    if (log.SamplePeriod > kLongestSamplePeriodMs)
        return Texts::tr("a sample period of %1 ms, longer than any recording takes (at most %2 ms)")
            .arg(log.SamplePeriod)
            .arg(kLongestSamplePeriodMs);
    // The message counts samples from 1, so a bad altitude at index 0 is reported as sample 1.
    for (size_t i = 0; i < log.Samples.size(); ++i) {
        const double a = log.Samples[i].Altitude;
        // Written so that NaN fails too.
        if (!(a >= kLowestLogAltitudeM && a <= kHighestLogAltitudeM))
            return Texts::tr("at sample %1 an altitude of %2 m, beyond any altitude (%3 to %4 m)")
                .arg(qulonglong(i + 1))
                .arg(QString::number(a, 'g', 6))
                .arg(kLowestLogAltitudeM)
                .arg(kHighestLogAltitudeM);
    }
    return QString();
}
