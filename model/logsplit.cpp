#include "model/logsplit.h"

#include <algorithm>
#include <cmath>

#include "model/altitude.h"
#include "model/altitudereference.h"
#include "model/lognaming.h"

std::vector<LogPiece> SplitLog(const TMeas& log, const QString& name, std::vector<double> positions) {
    const qint64 last = qint64(log.Samples.size()) - 1;
    // A marker before the first or past the last sample (placed beside the curve, or left from
    // a longer log) cannot cut this log.
    positions.erase(std::remove_if(positions.begin(), positions.end(),
                                   [last](double x) { return !(x >= 0 && x <= double(last)); }),
                    positions.end());
    std::sort(positions.begin(), positions.end());

    // A piece of a log with a reference shows the same heights above sea level; a piece of a log
    // without one shows heights above its own lowest point, as any log without a reference does
    // (keeping the source's lowest point would read, once saved, as a reference of its own).
    const bool referenced = HasAltitudeReference(log);
    const size_t count = positions.size() + 1;
    std::vector<LogPiece> pieces;
    pieces.reserve(count);
    for (size_t k = 0; k < count; ++k) {
        const qint64 a = k == 0 ? 0 : qint64(std::trunc(positions[k - 1]));
        const qint64 b = k + 1 < count ? qint64(std::trunc(positions[k])) : last;
        LogPiece piece;
        TMeas& p = piece.log;
        p.SamplePeriod = log.SamplePeriod;
        p.ChartTab = log.ChartTab;
        p.ChartType = log.ChartType;
        p.ChartColor = log.ChartColor;
        if (b >= a) p.Samples.assign(log.Samples.begin() + a, log.Samples.begin() + b + 1);
        p.BaseAlt = referenced ? log.BaseAlt : LowestAltitude(p);
        p.BackColor = 0;
        p.ImageLevel = 0;
        p.LockZoom = 1;
        p.ZoomLevel = -1;
        p.ViewFirst = 0;
        p.ViewLast = qint32(std::max<qint64>(b - a, 0));
        piece.name = SplitPieceName(int(k + 1), name);
        pieces.push_back(std::move(piece));
    }
    return pieces;
}
