#pragma once

#include <QByteArray>
#include <QString>

#include "sim/logstreamencoder.h"

/// The most samples a trace becomes; a device holds about 131,000.
constexpr qint64 kMaxTraceSamples = 1 << 20;

/// Makes a log of a trace: a CSV of "time_ms,altitude_m" lines (a header line is allowed), or,
/// with igc, an IGC file's pressure altitudes (B records, times of day that may pass midnight).
/// The log's period is the trace's most common step (1 to 65535 ms; for IGC whole seconds up to
/// 65). Times must increase. A trace whose steps differ (fixes every 3 s with some at 1 s, a
/// landing with no fixes for an hour) is resampled to that period by linear interpolation, so
/// its length in time stays what it was. Returns false with a reason when the text makes no log;
/// warning tells what was changed without stopping (altitudes beyond what a record can carry).
bool ParseTraceLog(const QByteArray& text, bool igc, DeviceLog* log, QString* error,
                   QString* warning = nullptr);

/// Loads a log from a trace file (see ParseTraceLog); a file named .igc or starting with an A
/// record is read as IGC. Returns false with the path and a reason when it cannot.
bool LoadTraceLog(const QString& path, DeviceLog* log, QString* error, QString* warning = nullptr);
