/*
 * Reads a log file body in versions 1 to 7 as a push parser. m_stage says what the next bytes are.
 * need() sets how many bytes the stage takes, and feed() collects them: into m_staged, straight
 * into the log for samples, or skipped for a record's tail. It then calls completeStage(), which
 * reads the bytes and picks the next stage. The order is config (version 3 and up), then for each
 * log a length prefix (5 and up), the record, any tail, and its samples, then an optional notes
 * block (6 and up). Any failed check calls fail(), which drops everything read so far.
 */
#include "files/logbodyreader.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "files/fileerrors.h"
#include "model/altitude.h"
#include "model/logchecks.h"
#include "model/lognaming.h"
#include "model/logpalette.h"
#include "support/cp1250.h"

namespace {

constexpr int kNameBytes = 30;
// The image field holds kImageFileMaxChars characters plus a terminating NUL.
constexpr int kImageBytes = kImageFileMaxChars + 1;
constexpr int kSampleSize = sizeof(TLogSample);
// The first four bytes of a notes block. Any other value ends the body without notes.
constexpr qint32 kNotesMarker = 1;
// Versions 5 to 7 use the record fields up to the chart type (5) or the base altitude (6, 7).
constexpr int kVersion5RecordSize = 285;

// The constructor refuses any number outside 1 to 7.
int versionNumber(quint32 version) { return int(version - kLogFileFirstVersion) + 1; }

// Reads a little-endian qint32 at any offset; no alignment is needed.
qint32 i32At(const char* p, int offset) { return qFromLittleEndian<qint32>(p + offset); }

// Text of a fixed-size field: the characters up to the first NUL, at most maxChars.
QString textField(const char* p, int size, int maxChars) {
    const char* end = static_cast<const char*>(std::memchr(p, 0, size_t(size)));
    const qsizetype length = end ? end - p : size;
    return FromCp1250(QByteArrayView(p, length)).left(maxChars);
}

// Stored rates of versions 4 to 6 are points per minute; a rate of 0 means no rate was known.
qint32 periodFromRate(qint32 rate) {
    if (rate == 0) return 1000;
    return qint32(qint64(60000) / qint64(rate));
}

// The record of versions 1 to 4, whose length no prefix tells.
qint64 fixedRecordBytes(int version) {
    switch (version) {
        case 1:
            return 8;
        case 2:
        case 3:
            return 38;
        default:
            return 42;
    }
}

// The smallest number of bytes one log takes in each version, to check a claimed count against
// the bytes that are really there before anything is allocated.
qint64 minimumLogBytes(int version) {
    if (version <= 4) return fixedRecordBytes(version);
    return 4 + (version == 5 ? kVersion5RecordSize : kLogRecordSize);
}

// The caller must supply count * kSampleSize bytes at p. On a big-endian host each field is
// converted from offsets 0, 8, 16, 17 and 20, the same layout the block copy relies on.
void appendSamples(std::vector<TLogSample>& samples, const char* p, qint64 count) {
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) {
        // The packed sample has alignment 1 and the file layout: one block copy.
        const auto* first = reinterpret_cast<const TLogSample*>(p);
        samples.insert(samples.end(), first, first + count);
    } else {
        for (qint64 i = 0; i < count; ++i) {
            const char* s = p + i * kSampleSize;
            TLogSample d;
            d.SampleNo = qFromLittleEndian<double>(s);
            d.Altitude = qFromLittleEndian<double>(s + 8);
            d.AutoStop = quint8(s[16]);
            std::memcpy(d.Padding, s + 17, 3);
            d.AutoStopTime = qFromLittleEndian<qint32>(s + 20);
            samples.push_back(d);
        }
    }
}

// Notes stored with CR LF line breaks are kept with LF only.
QString notesFromFile(QByteArrayView bytes) {
    return FromCp1250(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

// context.config is the starting point. Versions 3 and up replace it with the config read from the
// file. Versions 1 and 2 keep it, with SD and LR set to fixed values, and start their logs at
// once. The constructor can therefore end already Failed, or Done when there are no logs.
LogBodyReader::LogBodyReader(const LogFileHeader& header, const LogFileReadContext& context, qint64 bodySize)
    : m_header(header), m_context(context), m_version(versionNumber(header.version)), m_bodySize(bodySize) {
    if (m_version < 1 || m_version > 7) {
        fail(VersionNotImplementedText());
        return;
    }
    LogFileContent& content = m_result.content;
    content.config = context.config;
    if (m_version >= 3) {
        m_stage = Stage::Config;
        need(DeviceConfig::kSize);
        return;
    }
    content.config.SD = 100;
    content.config.LR = 10;
    m_configPeriod = content.config.loggedPointInterval();
    startLogs();
}

// Clears the result so that takeResult() returns nothing but this error.
void LogBodyReader::fail(const QString& error) {
    m_result = LogFileResult();
    m_result.error = error;
    m_staged = QByteArray();
    m_stage = Stage::Failed;
}

// A zero-byte stage, such as notes of length 0, must complete here. feed() only moves on while it
// has bytes, so it would never end that stage.
void LogBodyReader::need(qint64 bytes) {
    m_staged.clear();
    m_wanted = bytes;
    if (bytes == 0) completeStage();
}

bool LogBodyReader::feed(QByteArrayView piece) {
    // Bytes past the body's end are cut off. m_consumed grows by exactly what each stage takes, so
    // remaining() always counts the body bytes not yet taken.
    piece = piece.first(std::min<qint64>(piece.size(), std::max<qint64>(remaining(), 0)));
    while (!piece.isEmpty() && m_stage != Stage::Done && m_stage != Stage::Failed) {
        qsizetype used = 0;
        bool complete = false;
        if (m_stage == Stage::Samples) {
            std::vector<TLogSample>& samples = m_result.content.logs[m_log].Samples;
            // With 24-byte samples and 10 bytes staged, 14 more are taken from the piece and the
            // finished sample is appended.
            if (!m_staged.isEmpty()) {  // a sample split between two pieces
                used = std::min<qsizetype>(kSampleSize - m_staged.size(), piece.size());
                m_staged.append(piece.first(used));
                if (m_staged.size() == kSampleSize) {
                    appendSamples(samples, m_staged.constData(), 1);
                    m_staged.clear();
                    --m_samplesLeft;
                }
            }
            if (m_staged.isEmpty()) {
                // For example, 100 bytes with 10 samples left copies 4 samples (96 bytes) and
                // stages the other 4. Bytes after a log's last sample stay in piece for the next
                // stage.
                const qint64 whole = std::min<qint64>(m_samplesLeft, (piece.size() - used) / kSampleSize);
                appendSamples(samples, piece.data() + used, whole);
                used += whole * kSampleSize;
                m_samplesLeft -= whole;
                if (m_samplesLeft > 0) {
                    m_staged.append(piece.sliced(used));
                    used = piece.size();
                }
            }
            complete = m_samplesLeft == 0;
        } else if (m_stage == Stage::RecordRest) {
            // The tail of a longer record is counted as consumed but never stored.
            used = std::min<qint64>(m_recordExtra, piece.size());
            m_recordExtra -= used;
            complete = m_recordExtra == 0;
        } else {
            // All other stages gather exactly m_wanted bytes in m_staged, across as many pieces as
            // it takes.
            used = std::min<qint64>(m_wanted - m_staged.size(), piece.size());
            m_staged.append(piece.first(used));
            complete = m_staged.size() == m_wanted;
        }
        m_consumed += used;
        piece = piece.sliced(used);
        if (complete) completeStage();
    }
    return m_stage != Stage::Failed;
}

void LogBodyReader::completeStage() {
    switch (m_stage) {
        case Stage::Config:
            m_result.content.config = DeviceConfig::fromBytes(m_staged);
            m_configPeriod = m_result.content.config.loggedPointInterval();
            startLogs();
            break;
        case Stage::RecordLength: {
            // The length must cover the fields this reader takes and fit in the bytes left. For
            // example, a version 5 length of 200 is refused as shorter than 285.
            const qint32 length = i32At(m_staged.constData(), 0);
            const qint32 needed = m_version == 5 ? kVersion5RecordSize : kLogRecordSize;
            if (length < needed || length > remaining()) return fail(DamagedFileText());
            startRecord(length);
            break;
        }
        case Stage::Record:
            readRecord();
            break;
        case Stage::RecordRest:
            // After a skipped tail comes the log's samples, or the next log at once if it has
            // none.
            m_stage = Stage::Samples;
            if (m_samplesLeft == 0) finishLog();
            break;
        case Stage::Samples:
            finishLog();
            break;
        case Stage::NotesMarker:
            if (i32At(m_staged.constData(), 0) != kNotesMarker) {
                m_stage = Stage::Done;  // another marker: no notes
                break;
            }
            m_stage = Stage::NotesLength;
            need(4);
            break;
        case Stage::NotesLength: {
            const qint32 length = i32At(m_staged.constData(), 0);
            // A notes length running past the body's end is damage, just like a negative length.
            if (length < 0 || length > remaining()) return fail(DamagedFileText());
            m_stage = Stage::Notes;
            need(length);
            break;
        }
        case Stage::Notes:
            m_result.content.notes = notesFromFile(m_staged);
            m_staged = QByteArray();
            m_stage = Stage::Done;
            break;
        case Stage::Done:
        case Stage::Failed:
            break;
    }
}

void LogBodyReader::startLogs() {
    const qint32 count = m_header.logCount;
    // A count is refused before the resize when the bytes left cannot hold that many empty logs.
    // For example, a version 7 header claiming a million logs with 10 KB left is refused before
    // anything is allocated.
    if (count < 0 || count > remaining() / minimumLogBytes(m_version)) return fail(DamagedFileText());
    if (count > kLogFileMaxLogs) return fail(TooManyLogsText());
    m_result.content.logs.resize(count);
    m_result.content.names.reserve(count);
    m_log = 0;
    if (count == 0) return startNotes();
    startLog();
}

void LogBodyReader::startLog() {
    if (m_version >= 5) {
        m_stage = Stage::RecordLength;
        need(4);
        return;
    }
    startRecord(fixedRecordBytes(m_version));
}

void LogBodyReader::startRecord(qint64 length) {
    // Only the fields this program reads are kept; a longer record's tail is passed over.
    const qint64 kept = std::min<qint64>(length, kLogRecordSize);
    m_recordExtra = length - kept;
    m_stage = Stage::Record;
    need(kept);
}

void LogBodyReader::readRecord() {
    const char* r = m_staged.constData();
    TMeas& log = m_result.content.logs[m_log];
    // Numbered names and palette colours follow the log's place after the logs already in the
    // list, not its place in the file.
    const int position = m_context.existingCount + m_log;  // 0-based list position of the new item

    const qint32 sampleCount = i32At(r, 4);
    // remaining() already excludes the record bytes just read, so the tail still to be skipped is
    // taken off before the samples are counted against it.
    if (sampleCount < 0 || sampleCount > (remaining() - m_recordExtra) / kSampleSize)
        return fail(DamagedFileText());
    if (sampleCount > kLogMaxSamples) return fail(TooManySamplesText());

    // Version 1 records have no name field, so the log is numbered by its position.
    m_result.content.names.append(m_version == 1 ? NumberedLogName(position + 1)
                                                 : textField(r + 8, kNameBytes, kLogNameMaxChars));
    log.ZoomLevel = -1;
    log.ViewFirst = 0;
    log.ViewLast = 0;
    if (m_version <= 4) {
        // Version 4 stores a rate; versions 1 to 3 take the interval from the config.
        log.SamplePeriod = m_version == 4 ? periodFromRate(i32At(r, 38)) : m_configPeriod;
        log.ChartColor = LogPalette(position);
        log.BackColor = 0;
        log.ImageLevel = 256;
        log.LockZoom = 0;
        log.ChartType = 0;
    } else {
        // Version 7 stores the interval in milliseconds; versions 5 and 6 store a rate per minute.
        log.SamplePeriod = m_version == 7 ? i32At(r, 38) : periodFromRate(i32At(r, 38));
        log.ChartColor = TColor(i32At(r, 42));
        log.BackColor = TColor(i32At(r, 46));
        log.ImageFile = textField(r + 50, kImageBytes, kImageFileMaxChars);
        log.ImageLevel = i32At(r, 251);
        log.LockZoom = quint8(r[271]);
        log.ChartType = quint8(r[284]);
    }
    // Only records of versions 6 and 7 reach past offset 285, where the 8-byte base altitude lies.
    if (m_version >= 6) log.BaseAlt = qFromLittleEndian<double>(r + 285);

    log.Samples.reserve(size_t(sampleCount));
    m_samplesLeft = sampleCount;
    // The record's bytes are dropped, so that the samples stage starts with no partial sample
    // staged.
    m_staged.clear();
    if (m_recordExtra > 0) {
        m_stage = Stage::RecordRest;
    } else if (m_samplesLeft > 0) {
        m_stage = Stage::Samples;
    } else {
        finishLog();
    }
}

void LogBodyReader::finishLog() {
    TMeas& log = m_result.content.logs[m_log];
    // Versions up to 5 store no base altitude, so the lowest altitude among the log's samples is
    // taken.
    if (m_version <= 5) log.BaseAlt = LowestAltitude(log);
    if (++m_log < m_header.logCount) return startLog();
    startNotes();
}

void LogBodyReader::startNotes() {
    // The notes block is optional: a file may end right after its last log.
    if (m_version >= 6 && remaining() > 0) {
        m_stage = Stage::NotesMarker;
        need(4);
        return;
    }
    m_stage = Stage::Done;
}

LogFileResult LogBodyReader::takeResult() {
    // A body that stopped partway through a stage is damaged. Logs are checked for impossible
    // values only when the structure read through; the first bad log fails the result and ends the
    // loop, and it is named by its 1-based number.
    if (m_stage != Stage::Done && m_stage != Stage::Failed) fail(DamagedFileText());
    // Once the file's structure holds: a count that ran into the next log is damage of its own.
    for (qsizetype i = 0; m_stage == Stage::Done && i < m_result.content.logs.size(); ++i) {
        if (const QString what = ImpossibleLogValue(m_result.content.logs[i]); !what.isEmpty())
            fail(ImpossibleValueText(int(i) + 1, what));
    }
    return std::move(m_result);
}
