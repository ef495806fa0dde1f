/*
 * Packs a log body into a cabinet with one member under CompressedLogMemberName, and reads it back
 * in two ways. UncompressLogBody copies the member's whole data. ParseCompressedLogBody instead
 * streams the member through LogMemberSink into a LogBodyReader, so samples are parsed while
 * unpacking. In both, a missing member is reported as holding no log data, but only when the
 * unpacking itself succeeded.
 */
#include "files/compressedlogfile.h"

#include <QCoreApplication>

#include "files/cabinet.h"
#include "files/logbodyreader.h"

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(LogFile)
};
}  // namespace

std::optional<QByteArray> CompressLogBody(const QByteArray& body, QString* error) {
    return MakeCabinet({CabinetMember{CompressedLogMemberName(), body}}, error);
}

namespace {
QString noLogDataText() { return Texts::tr("The compressed file holds no log data."); }

QString unpacksTooLargeText() {
    return Texts::tr("The compressed file unpacks to more than any log file can be (limit %1).")
        .arg(ByteSizeText(kLogFileLimit.maxBytes));
}

// Reads the log member while it unpacks: a member whose counts show it cannot be read stops
// the unpacking at once, and its samples are never held twice.
class LogMemberSink final : public CabinetMemberSink {
public:
    LogMemberSink(const LogFileHeader& header, const LogFileReadContext& context)
        : m_header(header), m_context(context) {}

    bool found() const { return m_found; }
    // Call this only when found() is true. Found means either a refusal was recorded or m_reader
    // was emplaced.
    LogFileResult takeResult() {
        if (!m_refusal.isEmpty()) {
            LogFileResult refused;
            refused.error = m_refusal;
            return refused;
        }
        return m_reader->takeResult();
    }

    Start begin(const CabinetEntry& entry) override {
        // Only the first member with the log name is read. Other members, and later duplicates of
        // that name, are skipped.
        if (entry.name != CompressedLogMemberName() || m_found) return Start::Skip;
        m_found = true;
        // The file limit counts the header too, so the body may hold at most the limit minus the
        // header size.
        if (entry.size > kLogFileLimit.maxBytes - kLogFileHeaderSize) {
            m_refusal = unpacksTooLargeText();
            return Start::Stop;
        }
        m_reader.emplace(m_header, m_context, entry.size);
        return Start::Unpack;
    }
    // write follows only a begin that returned Unpack, so m_reader is set here.
    bool write(QByteArrayView piece) override { return m_reader->feed(piece); }

private:
    LogFileHeader m_header;
    LogFileReadContext m_context;
    std::optional<LogBodyReader> m_reader;
    QString m_refusal;
    bool m_found = false;
};

}  // namespace

std::optional<QByteArray> UncompressLogBody(QByteArrayView cabinet, QString* error) {
    std::optional<QByteArray> body;
    // The data lives only during the call, so it is copied. Returning false then ends the visit
    // once the member is found.
    const bool ok = VisitCabinetMembers(cabinet, error, [&body](const QString& name, QByteArrayView data) {
        if (name != CompressedLogMemberName()) return true;
        body = data.toByteArray();
        return false;
    });
    if (ok && !body && error) *error = noLogDataText();
    return body;
}

LogFileResult ParseCompressedLogBody(QByteArrayView cabinet, const LogFileHeader& header,
                                     const LogFileReadContext& context, qint64 maxUnpacked) {
    LogFileResult result;
    LogMemberSink sink(header, context);
    // A false return means the cabinet is damaged or over maxUnpacked, and the error is already in
    // result. A stop from the sink still returns true, so takeResult reports it.
    if (!UnpackCabinet(cabinet, sink, &result.error, maxUnpacked)) return result;
    if (!sink.found()) {
        result.error = noLogDataText();
        return result;
    }
    return sink.takeResult();
}
