#pragma once

#include <QByteArray>
#include <QString>

#include "sim/logstreamencoder.h"

/// Makes a log of a trace: a CSV of "time_ms,altitude_m" lines with a constant step of 1 to
/// 65535 ms (a header line is allowed), or, with igc, an IGC file's pressure altitudes (B
/// records). Returns false with a reason when the text makes no log.
bool ParseTraceLog(const QByteArray& text, bool igc, DeviceLog* log, QString* error);

/// Loads a log from a trace file (see ParseTraceLog); a file named .igc or starting with an A
/// record is read as IGC. Returns false with the path and a reason when it cannot.
bool LoadTraceLog(const QString& path, DeviceLog* log, QString* error);
