#include "device/logdownload.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "link/devicelink.h"
#include "model/altitude.h"
#include "model/lognaming.h"
#include "model/logpalette.h"
#include "model/logstreamdecoder.h"
#include "support/delay.h"
#include "support/paths.h"
#include "support/textfiles.h"

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(LogDownload)
};

const QByteArray kReadCommand = QByteArrayLiteral("lgr b\n");
// The echo of "lgr b" and its line end come before the stream and are not log memory.
constexpr qint64 kEchoBytes = 12;
constexpr int kEndMarkerBytes = 4;
constexpr int kPumpWaitMs = 100;
// Downloads named within one second before the archive gives up (a device answers far slower).
constexpr int kArchiveNamesPerSecond = 1000;

QString serialNumber(const QString& snText) {
    QString sn = snText.startsWith(QLatin1String("SN:")) ? snText.mid(3) : snText;
    sn = sn.trimmed();
    // Only what is safe in a file name on every platform.
    QString safe;
    for (const QChar c : sn) {
        if (c.isLetterOrNumber() && c.unicode() < 128) safe += c;
    }
    return safe.isEmpty() ? QStringLiteral("unknown") : safe;
}

}  // namespace

// Keeps the raw bytes before anything is decoded, so no download is ever lost to a decoding
// fault. The name is taken by creating the file exclusively: a download in the same second, here
// or in another program, gets the next free name and never replaces a file of the archive.
QString ArchiveDownload(const QString& folder, const QString& name, const QByteArray& bytes, QString* error) {
    if (!ForceFolder(folder)) {
        *error = Texts::tr("Cannot create the folder %1.").arg(folder);
        return {};
    }
    const QString base = name.chopped(4);
    for (int k = 1; k <= kArchiveNamesPerSecond; ++k) {
        const QString path =
            k == 1 ? folder + name
                   : folder + base + QLatin1Char('-') + QString::number(k) + QStringLiteral(".bin");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) continue;
            *error = path + QStringLiteral(": ") + file.errorString();
            return {};
        }
        if (file.write(bytes) == bytes.size() && file.flush()) return path;
        *error = path + QStringLiteral(": ") + file.errorString();
        file.close();
        file.remove();  // a part of the download is no archive of it
        return {};
    }
    *error = Texts::tr("%1: every name of this second is taken.").arg(folder + name);
    return {};
}

QString NoLogText() { return Texts::tr("There is no log."); }

QString DownloadCutReason(DownloadEnd end) {
    switch (end) {
        case DownloadEnd::EndMarker:
            break;
        case DownloadEnd::IdleTimeout:
            return Texts::tr("the device fell silent");
        case DownloadEnd::PortLost:
            return Texts::tr("the connection was lost");
        case DownloadEnd::TooLarge:
            return Texts::tr("the device sent more than any device holds (%1 bytes) and was stopped")
                .arg(kDownloadMaxBytes);
        case DownloadEnd::Stopped:
            return Texts::tr("the program was asked to end");
        case DownloadEnd::Overdue:
            return Texts::tr("the device sent too slowly to finish in the time its memory needs");
    }
    return QString();
}

quint32 DownloadDeadlineMs(qint32 memUsedBytes) {
    constexpr qint64 kDeviceMemoryBytes = 131072;
    constexpr qint64 kWireBytesPerSecond = 3840;  // 38400 baud, ten bits a byte
    constexpr qint64 kMarginMs = 30000;
    const qint64 bytes =
        memUsedBytes > 0 ? std::min<qint64>(memUsedBytes, kDeviceMemoryBytes) : kDeviceMemoryBytes;
    return quint32(2 * bytes * 1000 / kWireBytesPerSecond + kMarginMs);
}

QString IncompleteDownloadText(DownloadEnd end, const QString& archivePath) {
    QString text = Texts::tr("The transfer ended before its end marker: the logs shown may be incomplete.");
    if (const QString reason = DownloadCutReason(end); !reason.isEmpty()) {
        text += Texts::tr("\nWhy: %1.").arg(reason);
    }
    if (!archivePath.isEmpty()) text += Texts::tr("\nEverything received is kept in %1").arg(archivePath);
    return text;
}

QString DownloadInfoLine(const QString& hwText, const QString& deviceName) {
    return hwText.mid(3) + QStringLiteral(" [") + deviceName + QLatin1Char(']');
}

QString DownloadStatusText(qint64 received, quint32 elapsedMs) {
    return Texts::tr("Reading log (%1 / %2s)").arg(received).arg(elapsedMs / 1000);
}

QString DownloadPercentText(qint64 received, qint32 memUsedBytes) {
    if (memUsedBytes <= 0) return QStringLiteral("0%");
    const qint64 percent = qBound(qint64(0), (received - kEchoBytes) * 100 / memUsedBytes, qint64(100));
    return QString::number(percent) + QLatin1Char('%');
}

DownloadedLogs DecodeDownload(const QByteArray& received) {
    DownloadedLogs out;
    const qsizetype start = FindLogStreamStart(received);
    if (start < 0) return out;
    out.hasLogs = true;
    out.stream = received.mid(start);
    LogStreamDecodeResult decoded = DecodeLogStream(out.stream);
    out.endMarkerSeen = decoded.endMarkerSeen;
    out.logs = std::move(decoded.logs);
    for (qsizetype i = 0; i < out.logs.size(); ++i) {
        TMeas& log = out.logs[i];
        const int count = int(log.Samples.size());
        const int position = int(i) + 1;
        out.names.append(DeviceLogName(position, count));
        if (count < kMinChartedSamples) {
            log.ChartColor = kEmptyLogColor;
            log.ChartType = 1;
        } else {
            log.ChartColor = LogPalette(int(i));
        }
        log.BackColor = 0;
        log.ImageFile.clear();
        log.ViewFirst = 0;
        log.ViewLast = qMax(0, count - 1);
        log.BaseAlt = LowestAltitude(log);
    }
    return out;
}

DownloadFiles DefaultDownloadFiles() {
    return DownloadFiles{DocumentsFolder() + QStringLiteral("vuma.log"), DownloadArchiveFolder()};
}

QString DownloadArchiveName(const QDateTime& when, const QString& snText) {
    return when.toString(QStringLiteral("yyyyMMdd-HHmmss")) + QStringLiteral("-SN") + serialNumber(snText) +
           QStringLiteral(".bin");
}

DownloadResult DownloadLogs(DeviceLink& link, DownloadObserver& observer, const DownloadFiles& files,
                            const bool* stop) {
    Clock& clock = link.clock();
    DownloadResult result;

    link.LinkMode = LinkModes::kDownload;
    link.writeRaw(kReadCommand);
    link.ReceiveBuffer.clear();

    observer.downloadShown();
    Delay(clock, kProgressStartDelayMs);
    observer.downloadStarted(DownloadInfoLine(link.HwText, link.DeviceName), link.MemUsedBytes);

    const quint32 tStart = clock.tickCount();
    const quint32 deadlineMs = DownloadDeadlineMs(link.MemUsedBytes);
    quint32 tIdle = tStart;
    qint64 n = 0;
    qint64 markerSearchFrom = 0;
    result.end = DownloadEnd::IdleTimeout;
    while (link.LinkMode == LinkModes::kDownload && clock.tickCount() - tIdle < kDownloadIdleTimeoutMs) {
        const QByteArray& buffer = link.ReceiveBuffer;
        const quint32 now = clock.tickCount();
        if (n < buffer.size()) {
            tIdle = now;
            n = buffer.size();
        }
        // Only the new bytes and the three before them can complete a marker.
        if (ContainsLogStreamEnd(QByteArrayView(buffer).sliced(markerSearchFrom))) {
            result.end = DownloadEnd::EndMarker;
            link.LinkMode = LinkModes::kIdle;
        }
        markerSearchFrom = qMax<qint64>(0, buffer.size() - (kEndMarkerBytes - 1));
        observer.downloadProgress(DownloadStatusText(n, now - tStart), n,
                                  DownloadPercentText(n, link.MemUsedBytes));
        if (link.LinkMode != LinkModes::kDownload) break;
        // A port that failed for good brings nothing more: no need to wait out the idle time.
        if (!link.isPortOpen()) {
            result.end = DownloadEnd::PortLost;
            break;
        }
        if (n > kDownloadMaxBytes) {
            result.end = DownloadEnd::TooLarge;
            break;
        }
        if (stop && *stop) {
            result.end = DownloadEnd::Stopped;
            break;
        }
        if (now - tStart > deadlineMs) {
            result.end = DownloadEnd::Overdue;
            break;
        }
        clock.pumpEvents(kPumpWaitMs);
    }
    observer.downloadFinished();
    result.received = link.ReceiveBuffer;
    // A device that goes on sending keeps this buffer growing until the next "meas" request
    // takes the link over: what the download has taken is not kept twice.
    if (result.cut()) link.ReceiveBuffer.clear();

    if (FindLogStreamStart(result.received) < 0) return result;
    if (!files.archiveFolder.isEmpty()) {
        result.archivePath = ArchiveDownload(files.archiveFolder,
                                             DownloadArchiveName(QDateTime::currentDateTime(), link.SnText),
                                             result.received, &result.archiveError);
    }
    result.decoded = DecodeDownload(result.received);
    QString reason;
    // The documents folder may not exist yet in a fresh account.
    if (!files.dumpPath.isEmpty() && !(ForceFolder(QFileInfo(files.dumpPath).absolutePath()) &&
                                       SaveStringToFile(files.dumpPath, result.decoded.stream, &reason))) {
        if (reason.isEmpty()) reason = Texts::tr("Cannot create the folder.");
        result.dumpError = files.dumpPath + QStringLiteral(": ") + reason;
    }
    return result;
}
