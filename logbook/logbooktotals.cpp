/*
 * Sums log counts, seconds and climb over logbook entries into one grand total plus totals per
 * year and per month, keyed by period text. Because std::map keeps keys sorted, walking it in
 * reverse lists the newest period first. Also formats durations, heights and rates for the logbook
 * list.
 */
#include "logbook/logbooktotals.h"

#include <algorithm>
#include <cmath>

namespace {

// add calls this three times per entry, keeping all, year and month totals consistent.
void addTo(LogbookTotal& total, const LogbookEntry& entry) {
    ++total.logs;
    total.seconds += entry.figures.duration_s;
    total.climb_m += entry.figures.climb_m;
}

QList<LogbookTotal> newestFirst(const std::map<QString, LogbookTotal>& totals) {
    QList<LogbookTotal> out;
    for (auto it = totals.rbegin(); it != totals.rend(); ++it) out.append(it->second);
    return out;
}

}  // namespace

void LogbookTotals::add(const LogbookEntry& entry) {
    // A piece or copy counts with its recording's longest log, impossible figures never.
    if (!entry.counted()) return;
    addTo(m_all, entry);
    const QDate date = entry.user.date.date();
    // Four-digit padding keeps text order equal to year order, for example 0999 before 2000.
    const QString year = date.isValid() ? QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'))
                                        : QStringLiteral("????");
    const QString month = year + QLatin1Char('-') +
                          (date.isValid() ? QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'))
                                          : QStringLiteral("??"));
    LogbookTotal& y = m_years[year];
    y.period = year;
    addTo(y, entry);
    LogbookTotal& m = m_months[month];
    m.period = month;
    addTo(m, entry);
}

QList<LogbookTotal> LogbookTotals::byYear() const { return newestFirst(m_years); }

QList<LogbookTotal> LogbookTotals::byMonth() const { return newestFirst(m_months); }

QList<LogbookTotal> LogbookTotals::monthsOf(const QString& year) const {
    QList<LogbookTotal> out;
    for (const LogbookTotal& t : byMonth()) {
        if (t.period.startsWith(year + QLatin1Char('-'))) out.append(t);
    }
    return out;
}

QString LogbookDurationText(double seconds) { return DurationText(seconds, DurationStyle::Clock); }

QString LogbookHeightText(double metres, const DisplayUnits& units) {
    return HeightText(metres, units, {NumberStyle::Script});
}

QString LogbookRateText(double metresPerSecond, const DisplayUnits& units) {
    return RateText(metresPerSecond, units, {NumberStyle::Script});
}
