#pragma once

// Small downloads and logbooks for the logbook tests: a few hand-made logs, their stream as the
// device sends it, and the archive file a download leaves.

#include <QDateTime>
#include <QDir>
#include <QString>
#include <ctime>
#include <vector>

#include "logbook/logbook.h"
#include "device/logdownload.h"
#include "sim/logstreamencoder.h"
#include "support/textfiles.h"

/// Logs of 10 and 8 samples and one of 3 (too short for the logbook); seed varies the pressures.
inline std::vector<DeviceLog> SmallDeviceLogs(int seed = 0) {
    std::vector<DeviceLog> logs(3);
    const int counts[] = {10, 8, 3};
    for (int l = 0; l < 3; ++l) {
        logs[size_t(l)].periodMs = quint16(1000 * (l + 1));
        for (int i = 0; i < counts[l]; ++i) {
            // Climbs, then sinks: a few metres a sample.
            const qint32 pa = 95000 + seed * 7 + l * 300 - (i < 5 ? i : 10 - i) * 40;
            logs[size_t(l)].samples.push_back(DeviceLogSample{pa, 0});
        }
    }
    return logs;
}

/// A download as DownloadLogs leaves it: the bytes archived under name in folder and decoded.
inline DownloadResult ArchivedDownload(const QString& folder, const QString& name, const QByteArray& bytes) {
    ForceFolder(folder);
    DownloadResult r;
    r.received = bytes;
    r.archivePath = QDir(folder).filePath(name);
    SaveStringToFile(r.archivePath, bytes);
    r.decoded = DecodeDownload(bytes);
    r.end = r.decoded.endMarkerSeen ? DownloadEnd::EndMarker : DownloadEnd::IdleTimeout;
    return r;
}

/// An entry with made-up figures, for tables and totals; fingerprint from tag.
inline LogbookEntry MadeUpEntry(const QString& tag, double durationS, double climbM, int index = 0) {
    LogbookEntry e;
    e.fingerprint = tag.toUtf8().leftJustified(32, '.');
    e.sourceIndex = index;
    e.name = tag;
    e.figures.samples = qint64(durationS) + 1;
    e.figures.duration_s = durationS;
    e.figures.climb_m = climbM;
    e.figures.highest_m = climbM / 2;
    e.figures.best_climb_ms = climbM / 100;
    return e;
}

/// A source of made-up entries dated when.
inline LogbookSource MadeUpSource(const QString& path, const QDateTime& when, const QList<LogbookEntry>& logs,
                                  const QString& device = QStringLiteral("VUMA 7")) {
    LogbookSource s;
    s.kind = LogbookSourceKind::File;
    s.path = path;
    s.date = when;
    s.deviceName = device;
    s.logs = logs;
    return s;
}

/// Runs the code in its scope in a time zone of its own (TZ), then gives the process its own back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ")) {
        use(zone);
    }
    ~ScopedTimeZone() {
        if (m_had) {
            use(m_old);
        } else {
            qunsetenv("TZ");
            tzset();
        }
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    static void use(const QByteArray& zone) {
        qputenv("TZ", zone);
        tzset();
    }
    bool m_had;
    QByteArray m_old;
};
