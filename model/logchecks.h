#pragma once

// What a recording can hold. A log file or an import is outside input: a value no barometer
// and no recording gives (an altitude of -7e270 m, a sample every eleven days) is damage, and
// charting it would only draw a wall of labels.

#include <QString>

#include "model/logmodel.h"

/// Altitudes a log may hold, in metres: far below the Dead Sea's shore and far above where a
/// barometer still reads a pressure (44,330 m is zero pressure), so GPS or hand-made altitudes
/// of other sources pass too.
constexpr double kLowestLogAltitudeM = -20000;
constexpr double kHighestLogAltitudeM = 100000;
/// The longest sample period a log may have: one sample an hour. The device records one sample
/// every 65.5 s at most; a period of 0 or less stands for 1000 ms, as it always has.
constexpr qint32 kLongestSamplePeriodMs = 3600000;

/// Why the log holds a value no recording can, naming the field and the sample (counted from
/// 1); empty when every value is one a recording can hold.
QString ImpossibleLogValue(const TMeas& log);
