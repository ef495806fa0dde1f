#pragma once

// Reading every log from the device in one "lgr b" transfer, and turning the received bytes
// into the named, coloured logs of the list. The screen follows through DownloadObserver.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include "model/logmodel.h"
#include "support/fileopen.h"

class DeviceLink;

/// What the progress window shows while the logs are read.
class DownloadObserver {
public:
    virtual ~DownloadObserver() = default;
    /// The window opens; the reading starts 100 ms later.
    virtual void downloadShown() {}
    /// The reading starts: infoLine is the hardware version and the device name, maximum the
    /// device's used memory (the progress bar's range).
    virtual void downloadStarted(const QString& /*infoLine*/, qint32 /*maximum*/) {}
    /// One pass of the reading loop: "Reading log (n / s s)", bytes so far, "p%".
    virtual void downloadProgress(const QString& /*status*/, qint64 /*received*/,
                                  const QString& /*percent*/) {}
    /// The reading ended (end marker or idle time-out); the window closes.
    virtual void downloadFinished() {}
};

/// Reading ends this long after the last received byte.
constexpr quint32 kDownloadIdleTimeoutMs = 3000;
/// Eight times the device's whole memory: a transfer that grows beyond it without its end
/// marker is no device emptying its memory, and reading it would never end.
constexpr qint64 kDownloadMaxBytes = 8 * 131072;
/// A transfer's time limit: the bytes the device reported (its whole memory when it reported
/// none) twice over at the wire rate, plus half a minute. A device that sends a byte now and
/// then never falls silent for the idle time, and the size limit would take a month.
quint32 DownloadDeadlineMs(qint32 memUsedBytes);
/// The progress window starts the reading this long after it is shown.
constexpr quint32 kProgressStartDelayMs = 100;

/// "There is no log.": the device answered but holds no log.
QString NoLogText();

/// How a download's reading ended.
enum class DownloadEnd {
    EndMarker,    // the stream is whole
    IdleTimeout,  // 3 s without a byte
    PortLost,     // the port failed for good
    TooLarge,     // more than kDownloadMaxBytes without an end marker: stopped
    Overdue,      // past DownloadDeadlineMs without an end marker: stopped
    Stopped,      // a termination request ended it
};

/// Why a transfer ended before its end marker, as a clause: "the device fell silent".
QString DownloadCutReason(DownloadEnd end);

/// Told after a transfer that ended without its end marker (a stalled or lost line, a device
/// that would not stop, a termination request): the logs are listed, but they may be
/// incomplete, why, and where the received bytes are kept.
QString IncompleteDownloadText(DownloadEnd end, const QString& archivePath);

/// "2.1 [VUMA 42]": the hardware line without its "HW:" key and the device name.
QString DownloadInfoLine(const QString& hwText, const QString& deviceName);
/// "Reading log (n / ss)".
QString DownloadStatusText(qint64 received, quint32 elapsedMs);
/// The share of the used memory received so far, "0%" to "100%"; the first 12 bytes are the echo.
QString DownloadPercentText(qint64 received, qint32 memUsedBytes);

/// The received bytes turned into the list's logs.
struct DownloadedLogs {
    /// False when the bytes hold no record: "There is no log." and the list stays as it was.
    bool hasLogs = false;
    /// The records from the first log start on (what the dump file keeps).
    QByteArray stream;
    /// Named, coloured and ready for the chart, parallel to names.
    TData logs;
    QStringList names;
    bool endMarkerSeen = false;
};

/// Decodes received bytes (echo included or not) exactly as a download does. Pure.
DownloadedLogs DecodeDownload(const QByteArray& received);

/// A device holds 128 KiB of records; its whole reply with the echo and any status lines fits
/// in this many times over.
constexpr FileSizeLimit kLogStreamDumpLimit{1 << 20, QT_TRANSLATE_NOOP("FileSizeLimit", "log stream dump")};

/// Where a download keeps its raw bytes.
struct DownloadFiles {
    /// The dump of the stream ("vuma.log" in the documents folder), replaced by each download.
    QString dumpPath;
    /// The archive folder; each download adds one file, named by date, time and serial number.
    QString archiveFolder;
};

/// The default places: DocumentsFolder() + "vuma.log" and DownloadArchiveFolder().
DownloadFiles DefaultDownloadFiles();

/// The archive file name of a download: "yyyyMMdd-HHmmss-SN<serial>.bin" (serial "unknown" when
/// the device never told it).
QString DownloadArchiveName(const QDateTime& when, const QString& snText);

/// Writes a download's bytes into the archive folder under name, or the first free
/// "<name>-k.bin" when it is taken: the file is created exclusively, so no archive file is ever
/// replaced, also by another program in the same second. The path written, or empty and *error.
QString ArchiveDownload(const QString& folder, const QString& name, const QByteArray& bytes, QString* error);

struct DownloadResult {
    /// Every byte received after the command was written, echo included.
    QByteArray received;
    DownloadedLogs decoded;
    /// How the reading ended; anything but EndMarker is a cut transfer.
    DownloadEnd end = DownloadEnd::EndMarker;
    bool cut() const { return end != DownloadEnd::EndMarker; }
    /// The archive file written, or empty.
    QString archivePath;
    /// Reasons the dump file or the archive could not be written (the logs are decoded anyway).
    QString dumpError;
    QString archiveError;
};

/// One log download on an open link: LinkMode 2, "lgr b", the reading loop with its 3 s idle
/// time-out (every wait runs through the link's clock, so receive ticks go on), then the archive,
/// the dump file and the decoding. The reading also ends at kDownloadMaxBytes and when *stop
/// becomes true (a termination request); what came is kept as a cut transfer. The caller
/// pauses and resumes the live measurement.
DownloadResult DownloadLogs(DeviceLink& link, DownloadObserver& observer, const DownloadFiles& files,
                            const bool* stop = nullptr);
