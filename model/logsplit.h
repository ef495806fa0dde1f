#pragma once

#include <QString>
#include <vector>

#include "model/logmodel.h"

/// One piece of a split log with its list name.
struct LogPiece {
    TMeas log;
    QString name;
};

/// Cuts a log at split positions (sample indexes, in any order): piece k runs from the (k-1)-th
/// position (0 for the first) to the k-th (the last sample for the last piece), so neighbouring
/// pieces share the sample at their boundary. Positions outside [0, last sample] are dropped and
/// the rest truncated to whole samples; no positions give one piece holding the whole log. Each
/// piece keeps the period, chart tab, chart type and colour of the log and starts with a fresh
/// view (locked zoom, the whole piece) and no background. A piece of a log with an altitude
/// reference keeps it (the same heights above sea level); a piece of a log without one has none.
std::vector<LogPiece> SplitLog(const TMeas& log, const QString& name, std::vector<double> positions);
