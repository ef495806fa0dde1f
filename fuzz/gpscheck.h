#pragma once

// What every read of a GPS recording must give, whatever the bytes: a reason, or logs a list can
// hold whose altitudes a log file keeps as they are.

#include "files/gpsimport.h"
#include "files/logfile.h"
#include "model/logchecks.h"
#include "model/lognaming.h"

namespace gpscheck {

inline void Check(const GpsImportResult& r) {
    if (!r.ok()) {
        if (!r.logs.isEmpty()) __builtin_trap();
        return;
    }
    if (r.logs.isEmpty() || r.names.size() != r.logs.size()) __builtin_trap();
    qint64 total = 0;
    for (qsizetype i = 0; i < r.logs.size(); ++i) {
        const TMeas& log = r.logs[i];
        if (log.Samples.empty() || log.SamplePeriod % 1000 != 0 || log.SamplePeriod < kGpsShortestPeriodMs ||
            log.SamplePeriod > kGpsLongestPeriodMs)
            __builtin_trap();
        if (qint64(log.Samples.size() - 1) * log.SamplePeriod > kGpsLongestRecordingMs) __builtin_trap();
        if (!ImpossibleLogValue(log).isEmpty() || r.names[i].size() > kLogNameMaxChars) __builtin_trap();
        total += qint64(log.Samples.size());
    }
    if (total > kLogMaxSamples) __builtin_trap();
    // Saved and read again, every altitude is the one read.
    LogFileContent content;
    content.logs = r.logs;
    content.names = r.names;
    LogFileHeader header;
    header.logCount = qint32(content.logs.size());
    const LogFileResult again = ParseLogFileBody(LogFileBodyBytes(content), header, LogFileReadContext());
    if (!again.ok() || again.content.logs.size() != r.logs.size()) __builtin_trap();
    for (qsizetype i = 0; i < r.logs.size(); ++i) {
        const auto& a = r.logs[i].Samples;
        const auto& b = again.content.logs[i].Samples;
        if (a.size() != b.size()) __builtin_trap();
        for (size_t k = 0; k < a.size(); ++k)
            if (a[k].Altitude != b[k].Altitude) __builtin_trap();
    }
}

}  // namespace gpscheck
