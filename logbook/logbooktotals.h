#pragma once

// Sums over logbook entries: all of them, per year and per month of their dates.

#include <QList>
#include <QString>
#include <map>

#include "logbook/logbook.h"
#include "support/units.h"

struct LogbookTotal {
    QString period;  // "2024", "2024-05"; empty for all
    int logs = 0;
    double seconds = 0;
    double climb_m = 0;
};

class LogbookTotals {
public:
    /// Counts the entry when it counts (LogbookEntry::counted): each recording once, by its
    /// longest log, in that log's year and month; figures no device can record never.
    void add(const LogbookEntry& entry);
    const LogbookTotal& all() const { return m_all; }
    /// Newest first.
    QList<LogbookTotal> byYear() const;
    QList<LogbookTotal> byMonth() const;
    /// The months of one year ("2024"), newest first.
    QList<LogbookTotal> monthsOf(const QString& year) const;

private:
    LogbookTotal m_all;
    std::map<QString, LogbookTotal> m_years;
    std::map<QString, LogbookTotal> m_months;
};

/// A duration as hours, minutes and seconds: "0:07:05", "131:20:00". Not a number or below 0
/// reads 0:00:00; beyond 10^15 s (no sum of logs comes near) that bound.
QString LogbookDurationText(double seconds);

/// A logbook figure as the list shows it: "1234.5 m" or "4050 ft", "2.5 m/s" or "492 ft/min"
/// (a tenth of a metre, whole feet).
QString LogbookHeightText(double metres, const DisplayUnits& units);
QString LogbookRateText(double metresPerSecond, const DisplayUnits& units);
