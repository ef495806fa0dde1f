/*
 * Reads and writes the native log file: a 12-byte header (a four-byte tag telling plain from
 * compressed, a little-endian version and a log count) followed by a body of a configuration
 * snapshot, per-log records each with its samples, and an optional notes block. Saving checks the
 * content first, then builds the header and body in one buffer, or packs the body with
 * CompressLogBody. Reading parses the header first and hands the rest to ParseCompressedLogBody or
 * to a LogBodyReader, fed whole from memory or in 1 MiB pieces from disk. bodySize and bodyBytes
 * must agree byte for byte, since bodyBytes fills a buffer that bodySize measured.
 */
#include "files/logfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "files/compressedlogfile.h"
#include "files/fileerrors.h"
#include "files/logbodyreader.h"
#include "model/logchecks.h"
#include "model/lognaming.h"
#include "support/cp1250.h"
#include "support/textfiles.h"

namespace {

// Gives the free functions here tr() under the LogFile translation context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(LogFile)
};

constexpr int kNameBytes = 30;
// Room for kImageFileMaxChars characters and a closing zero, which putTextField always leaves.
constexpr int kImageBytes = kImageFileMaxChars + 1;
// On a little-endian host the samples are copied straight from memory, so the struct's layout must
// match the file's sample layout.
constexpr int kSampleSize = sizeof(TLogSample);
// The 32-bit value written before the notes length.
constexpr qint32 kNotesMarker = 1;
// Pieces of a plain file handed to the body reader.
constexpr qint64 kReadPieceBytes = 1 << 20;

// Cuts the text to maxChars, converts it to CP1250, zero-fills the whole field and copies at most
// size - 1 bytes, so the field always ends in a zero. For example, "Flight" in the 30-byte name
// field gives 6 bytes followed by 24 zeros.
void putTextField(char* p, int size, const QString& text, int maxChars) {
    const QByteArray bytes = ToCp1250(text.left(maxChars));
    std::memset(p, 0, size_t(size));
    std::memcpy(p, bytes.constData(), size_t(qMin<qsizetype>(bytes.size(), size - 1)));
}

// The offset counts from p, and the value is stored little-endian whatever the host's byte order.
void putI32(char* p, int offset, qint32 v) { qToLittleEndian(v, p + offset); }

// p must have room for samples.size() * kSampleSize bytes. On a big-endian host each field is
// swapped into place: SampleNo at 0, Altitude at 8, AutoStop at 16, three padding bytes at 17,
// AutoStopTime at 20.
void copySamplesOut(char* p, const std::vector<TLogSample>& samples) {
    if (samples.empty()) return;
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        std::memcpy(p, samples.data(), samples.size() * kSampleSize);
    } else {
        for (const TLogSample& s : samples) {
            qToLittleEndian(s.SampleNo, p);
            qToLittleEndian(s.Altitude, p + 8);
            p[16] = char(s.AutoStop);
            std::memcpy(p + 17, s.Padding, 3);
            qToLittleEndian(s.AutoStopTime, p + 20);
            p += kSampleSize;
        }
    }
}

// The exact inverse of the reader's notes text, so notes survive any number of saves unchanged.
QByteArray notesToFile(const QString& notes) {
    QString text = notes;
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return ToCp1250(text);
}

}  // namespace

// Checks run in order: size, then tag, then version range; the first failure sets *error (when
// error is not null) and gives nothing. Bytes past the first 12 are ignored.
std::optional<LogFileHeader> ParseLogFileHeader(QByteArrayView bytes, QString* error) {
    auto fail = [error](const QString& text) {
        if (error) *error = text;
        return std::nullopt;
    };
    // A file too short for a header is no log file of ours at all.
    if (bytes.size() < kLogFileHeaderSize) return fail(WrongFileFormatText());
    LogFileHeader header;
    // The comparison covers the four bytes, the closing zero included.
    if (std::memcmp(bytes.data(), "Vul\0", 4) == 0) {
        header.compressed = false;
    } else if (std::memcmp(bytes.data(), "Vuc\0", 4) == 0) {
        header.compressed = true;
    } else {
        return fail(WrongFileFormatText());
    }
    header.version = qFromLittleEndian<quint32>(bytes.data() + 4);
    // Versions from kLogFileFirstVersion to kLogFileVersion are accepted; one above the newest is
    // refused with the version text, not the format text.
    if (header.version < kLogFileFirstVersion || header.version > kLogFileVersion) {
        return fail(VersionNotImplementedText());
    }
    // The count is taken as stored, without any check here.
    header.logCount = qFromLittleEndian<qint32>(bytes.data() + 8);
    return header;
}

// Always stamps kLogFileVersion, whatever version the content was read from.
QByteArray LogFileHeaderBytes(qint32 logCount, bool compressed) {
    QByteArray out(kLogFileHeaderSize, '\0');
    std::memcpy(out.data(), compressed ? "Vuc\0" : "Vul\0", 4);
    qToLittleEndian(kLogFileVersion, out.data() + 4);
    qToLittleEndian(logCount, out.data() + 8);
    return out;
}

namespace {
// Sums the configuration snapshot, then for each log a 4-byte record length, the record and its
// samples, then 8 bytes of marker and length plus the notes, but only when there are notes. One
// log of 10 samples adds 4 + 293 + 10 * 24 = 537 bytes.
qint64 bodySize(const LogFileContent& content, qsizetype notesBytes) {
    qint64 size = DeviceConfig::kSize;
    for (const TMeas& log : content.logs)
        size += 4 + kLogRecordSize + qint64(log.Samples.size()) * kSampleSize;
    if (notesBytes > 0) size += 8 + notesBytes;
    return size;
}

// Writes the body after `prefix` bytes of the returned buffer, which the caller fills: the whole
// file is then built in one allocation.
QByteArray bodyBytes(const LogFileContent& content, qsizetype prefix) {
    // Converted once, so the size measured and the bytes copied agree.
    const QByteArray notes = notesToFile(content.notes);
    // Left uninitialized because every body byte is written below; the prefix bytes are the
    // caller's to fill.
    QByteArray out(prefix + bodySize(content, notes.size()), Qt::Uninitialized);
    char* p = out.data() + prefix;
    std::memcpy(p, content.config.toBytes().constData(), DeviceConfig::kSize);
    p += DeviceConfig::kSize;
    for (qsizetype i = 0; i < content.logs.size(); ++i) {
        const TMeas& log = content.logs[i];
        // Each record is preceded by its own size.
        putI32(p, 0, kLogRecordSize);
        p += 4;
        // Zeroes the bytes that no field below covers.
        std::memset(p, 0, kLogRecordSize);
        // The log's position in the list is stored as its number.
        putI32(p, 0, qint32(i));
        putI32(p, 4, qint32(log.Samples.size()));
        // value() gives an empty name when names is shorter than logs.
        putTextField(p + 8, kNameBytes, content.names.value(i), kLogNameMaxChars);
        putI32(p, 38, log.SamplePeriod);
        putI32(p, 42, qint32(log.ChartColor));
        putI32(p, 46, qint32(log.BackColor));
        putTextField(p + 50, kImageBytes, log.ImageFile, kImageFileMaxChars);
        putI32(p, 251, log.ImageLevel);
        // The four zoom rectangle values take offsets 255 to 270.
        for (int k = 0; k < 4; ++k) putI32(p, 255 + 4 * k, log.ZoomRect[k]);
        p[271] = char(log.LockZoom);
        putI32(p, 272, log.ZoomLevel);
        putI32(p, 276, log.ViewFirst);
        putI32(p, 280, log.ViewLast);
        p[284] = char(log.ChartType);
        qToLittleEndian(log.BaseAlt, p + 285);
        p += kLogRecordSize;
        copySamplesOut(p, log.Samples);
        p += qsizetype(log.Samples.size()) * kSampleSize;
    }
    // Empty notes write no block, as bodySize counted none.
    if (!notes.isEmpty()) {
        putI32(p, 0, kNotesMarker);
        putI32(p, 4, qint32(notes.size()));
        std::memcpy(p + 8, notes.constData(), size_t(notes.size()));
    }
    return out;
}
}  // namespace

QByteArray LogFileBodyBytes(const LogFileContent& content) { return bodyBytes(content, 0); }

// The whole body is fed at once, and the reader is told its full size up front.
LogFileResult ParseLogFileBody(QByteArrayView body, const LogFileHeader& header,
                               const LogFileReadContext& context) {
    LogBodyReader reader(header, context, body.size());
    reader.feed(body);
    return reader.takeResult();
}

LogFileResult ParseLogFile(QByteArrayView file, const LogFileReadContext& context) {
    LogFileResult result;
    const std::optional<LogFileHeader> header = ParseLogFileHeader(file, &result.error);
    if (!header) return result;
    // Safe: a parsed header proves the file holds at least kLogFileHeaderSize bytes.
    const QByteArrayView rest = file.sliced(kLogFileHeaderSize);
    if (header->compressed) return ParseCompressedLogBody(rest, *header, context);
    return ParseLogFileBody(rest, *header, context);
}

// The checks run in order (log count, each log's sample count and values, then total size), and
// the first one to fail sets *error and stops the save.
std::optional<QByteArray> LogFileBytes(const LogFileContent& content, bool compressed, QString* error) {
    // Nothing is written that the reader would refuse.
    auto refuse = [error](const QString& text) {
        if (error) *error = text;
        return std::nullopt;
    };
    if (content.logs.size() > kLogFileMaxLogs)
        return refuse(Texts::tr("The list has more than %1 logs, more than one file can hold.")
                          .arg(GroupedCountText(kLogFileMaxLogs)));
    for (qsizetype i = 0; i < content.logs.size(); ++i) {
        const TMeas& log = content.logs[i];
        if (qint64(log.Samples.size()) > kLogMaxSamples)
            return refuse(Texts::tr("A log has more than %1 samples, more than a file can hold.")
                              .arg(GroupedCountText(kLogMaxSamples)));
        if (const QString what = ImpossibleLogValue(log); !what.isEmpty())
            return refuse(Texts::tr("Log %1 holds %2 and cannot be saved.").arg(i + 1).arg(what));
    }
    // The size limit is checked on the uncompressed body, also for a compressed file.
    if (kLogFileHeaderSize + bodySize(content, notesToFile(content.notes).size()) > kLogFileLimit.maxBytes) {
        return refuse(Texts::tr("The logs are too large to be saved in one file (limit %1).")
                          .arg(ByteSizeText(kLogFileLimit.maxBytes)));
    }
    // The cast cannot overflow, since the count was checked against kLogFileMaxLogs above.
    const QByteArray header = LogFileHeaderBytes(qint32(content.logs.size()), compressed);
    if (!compressed) {
        // The body is written after a 12-byte gap that the header then fills, so the file needs
        // only one allocation.
        QByteArray file = bodyBytes(content, kLogFileHeaderSize);
        std::memcpy(file.data(), header.constData(), kLogFileHeaderSize);
        return file;
    }
    // On failure, CompressLogBody's own error text is passed through.
    const std::optional<QByteArray> cabinet = CompressLogBody(LogFileBodyBytes(content), error);
    if (!cabinet) return std::nullopt;
    return header + *cabinet;
}

LogFileResult ReadLogFile(QIODevice& device, const LogFileReadContext& context) {
    // Reading one byte past the limit shows that the device holds more, without reading all of it.
    // Exactly kLogFileLimit.maxBytes bytes still parse.
    const QByteArray bytes = device.read(kLogFileLimit.maxBytes + 1);
    if (bytes.size() > kLogFileLimit.maxBytes) {
        LogFileResult result;
        result.error = FileTooLargeText(kLogFileLimit);
        return result;
    }
    return ParseLogFile(bytes, context);
}

LogFileResult LoadLogFile(const QString& path, const LogFileReadContext& context) {
    LogFileResult result;
    QFile file;
    qint64 size = 0;
    if (!OpenFileForReading(file, path, kLogFileLimit, &result.error, &size)) return result;
    // A file shorter than the header gives a short read, which ParseLogFileHeader refuses.
    const std::optional<LogFileHeader> header =
        ParseLogFileHeader(file.read(kLogFileHeaderSize), &result.error);
    if (!header) return result;
    // No more than the size seen at the open: the file may grow while it is read.
    qint64 left = std::max<qint64>(size - kLogFileHeaderSize, 0);
    if (header->compressed) {
        // Only the compressed bytes are read whole; the member unpacks a piece at a time.
        const QByteArray cabinet = file.read(left);
        // A short read with no device error is passed on, and the parser judges the missing bytes.
        if (cabinet.size() < left && file.error() != QFileDevice::NoError) {
            result.error = file.errorString();
            return result;
        }
        return ParseCompressedLogBody(cabinet, *header, context);
    }
    // The reader is told how many body bytes to expect.
    LogBodyReader reader(*header, context, left);
    QByteArray piece;
    while (left > 0) {
        // Pieces of at most 1 MiB: a 2.5 MiB body is read as 1, 1 and 0.5 MiB.
        piece = file.read(std::min(left, kReadPieceBytes));
        if (piece.isEmpty()) {
            if (file.error() != QFileDevice::NoError) {
                result.error = file.errorString();
                return result;
            }
            break;  // the file ended early; the reader tells what that means
        }
        left -= piece.size();
        // When feed returns false, reading stops, and takeResult reports what the reader found.
        if (!reader.feed(piece)) break;
    }
    return reader.takeResult();
}

// Returns an empty string on success, else the first error from building or saving the bytes.
QString SaveLogFile(const QString& path, const LogFileContent& content, bool compressed) {
    QString error;
    const std::optional<QByteArray> bytes = LogFileBytes(content, compressed, &error);
    if (!bytes) return error;
    if (!SaveStringToFile(path, *bytes, &error)) return error;
    return QString();
}
