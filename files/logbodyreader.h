#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "files/logfile.h"

/// Reads the body of a log file (what follows its header) as it arrives, in pieces of any size,
/// so that neither a file nor an unpacked cabinet member is ever in memory whole: the samples go
/// straight into their logs. Every count is checked against the bytes the body still has and
/// against the limits of a log file before anything is allocated, so a body is refused as soon
/// as its counts show that it cannot be read.
class LogBodyReader {
public:
    /// bodySize: the length of the whole body.
    LogBodyReader(const LogFileHeader& header, const LogFileReadContext& context, qint64 bodySize);

    /// Takes the next piece. False once the body is refused (takeResult() tells why); bytes beyond
    /// the body's end are ignored.
    bool feed(QByteArrayView piece);

    /// The logs once every piece was fed; a body that ended early is damaged.
    LogFileResult takeResult();

private:
    enum class Stage {
        Config,
        RecordLength,
        Record,
        RecordRest,
        Samples,
        NotesMarker,
        NotesLength,
        Notes,
        Done,
        Failed
    };

    void fail(const QString& error);
    // Moves on from the stage whose bytes have all arrived.
    void completeStage();
    void startLogs();
    void startLog();
    void startRecord(qint64 length);
    void readRecord();
    void finishLog();
    void startNotes();
    void need(qint64 bytes);
    qint64 remaining() const { return m_bodySize - m_consumed; }

    LogFileHeader m_header;
    LogFileReadContext m_context;
    int m_version = 0;
    qint64 m_bodySize = 0;
    qint64 m_consumed = 0;
    LogFileResult m_result;
    qint32 m_configPeriod = 1000;

    Stage m_stage = Stage::Done;
    QByteArray m_staged;       // the bytes of the current field or record
    qint64 m_wanted = 0;       // how many the stage takes
    qint32 m_log = 0;          // index of the log being read
    qint64 m_samplesLeft = 0;  // of that log
    qint64 m_recordExtra = 0;  // record bytes beyond the fields this program reads
};
