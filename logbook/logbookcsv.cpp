/*
 * Turns entries into CSV text: a header line, then one line per entry of comma-joined fields ended
 * by CR LF. Free text goes through field, figures through number, and the counting column through
 * countedIn, and the whole text is encoded as UTF-8 at the end.
 */
#include "logbook/logbookcsv.h"

#include <QStringList>
#include <cmath>

namespace {

QString field(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
        return text;
    }
    // Inner quotes are doubled, so a"b,c becomes "a""b,c".
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

// No "-0.00" for a value that rounds to zero.
QString number(double v, int decimals) {
    // With 2 decimals the limit is 0.005, so -0.004 becomes 0 and prints "0.00".
    if (std::abs(v) < 0.5 * std::pow(10.0, -decimals)) v = 0;
    return QString::number(v, 'f', decimals);
}

// Empty for a row that counts itself; the row it counts with; "-" for one that never counts.
QString countedIn(const LogbookEntry& e) {
    switch (e.counting) {
        case LogbookCounting::Counted:
            break;
        case LogbookCounting::PartOf:
        case LogbookCounting::CopyOf:
            return QString::number(e.countedIn);
        case LogbookCounting::Impossible:
            return QStringLiteral("-");
    }
    // Reached for Counted, giving an empty field.
    return QString();
}

}  // namespace

QByteArray LogbookCsv(const QList<LogbookEntry>& entries) {
    QString out = QStringLiteral(
        "id,date,device,serial,name,duration_s,lowest_m,highest_m,climb_m,descent_m,best_climb_ms,worst_sink_"
        "ms,"
        "auto_stops,samples,period_ms,site,notes,incomplete,source,index,counted_in\r\n");
    for (const LogbookEntry& e : entries) {
        const LogbookFigures& f = e.figures;
        // The order must match the 21 header columns. The date is written unquoted, and incomplete
        // is written as 0 or 1.
        const QStringList fields = {
            QString::number(e.id),
            LogbookDateText(e.user.date),
            field(e.deviceName),
            field(e.serial),
            field(e.name),
            number(f.duration_s, 3),
            number(f.lowest_m, 2),
            number(f.highest_m, 2),
            number(f.climb_m, 2),
            number(f.descent_m, 2),
            number(f.best_climb_ms, 2),
            number(f.worst_sink_ms, 2),
            QString::number(f.auto_stops),
            QString::number(f.samples),
            QString::number(f.period_ms),
            field(e.user.site),
            field(e.user.notes),
            QString::number(int(e.incomplete)),
            field(e.sourcePath),
            QString::number(e.sourceIndex),
            countedIn(e),
        };
        out += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}
