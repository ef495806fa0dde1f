#include <QByteArray>
#include <QtEndian>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "files/cabinet.h"
#include "files/compressedlogfile.h"
#include "files/logfile.h"

// Only to quiet the library's warnings about damaged blocks, hundreds of thousands of lines a run.
#include <glib.h>

// The part of a compressed log file after its header: any bytes must unpack or fail cleanly, and
// whatever unpacks must pack and unpack again unchanged.
//
// Each data block of a cabinet carries a 32-bit checksum that a mutation almost never keeps
// right, so most inputs used to end at the checksum test and inflate was hardly reached. The
// target therefore also reads a repaired copy: the cabinet size in the header and every block's
// checksum set as a writer would set them, and a block that runs past the end cut to fit. The
// unrepaired bytes are still read first, so the checksum test stays covered.

namespace {

constexpr qsizetype kHeaderSize = 36;
constexpr qsizetype kFolderEntrySize = 8;
constexpr qsizetype kBlockHeaderSize = 8;
constexpr quint16 kFlagPrevCabinet = 0x0001;
constexpr quint16 kFlagNextCabinet = 0x0002;
constexpr quint16 kFlagReserve = 0x0004;
constexpr qsizetype kRoundTripLimit = 1024 * 1024;

quint16 u16(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 u32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

// The cabinet checksum: the bytes taken as little-endian 32-bit words and XORed; a tail of one to
// three bytes is taken with its first byte highest.
quint32 cabinetChecksum(const char* data, qsizetype n, quint32 seed) {
    const auto* p = reinterpret_cast<const quint8*>(data);
    quint32 sum = seed;
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) sum ^= qFromLittleEndian<quint32>(p + i);
    quint32 tail = 0;
    for (; i < n; ++i) tail = (tail << 8) | p[i];
    return sum ^ tail;
}

// Sets what a writer computes and a mutation cannot guess. Leaves bytes that are no cabinet, or
// that the program refuses before the library sees them, as they are.
QByteArray repaired(QByteArray cab) {
    if (cab.size() < kHeaderSize || std::memcmp(cab.constData(), "MSCF", 4) != 0) return cab;
    const quint16 flags = u16(cab, 30);
    if (flags & (kFlagPrevCabinet | kFlagNextCabinet)) return cab;
    qToLittleEndian<quint32>(quint32(cab.size()), cab.data() + 8);
    qsizetype at = kHeaderSize;
    qsizetype folderReserve = 0;
    qsizetype blockReserve = 0;
    if (flags & kFlagReserve) {
        if (cab.size() < at + 4) return cab;
        folderReserve = quint8(cab[at + 2]);
        blockReserve = quint8(cab[at + 3]);
        at += 4 + u16(cab, at);
    }
    const quint16 folderCount = u16(cab, 26);
    for (quint16 f = 0; f < folderCount && at + kFolderEntrySize + folderReserve <= cab.size(); ++f) {
        qsizetype block = u32(cab, at);
        const quint16 blockCount = u16(cab, at + 4);
        at += kFolderEntrySize + folderReserve;
        for (quint16 b = 0; b < blockCount; ++b) {
            const qsizetype dataAt = block + kBlockHeaderSize + blockReserve;
            if (block < 0 || dataAt > cab.size()) break;
            qsizetype length = u16(cab, block + 4);
            if (dataAt + length > cab.size()) {
                length = cab.size() - dataAt;
                qToLittleEndian<quint16>(quint16(length), cab.data() + block + 4);
            }
            // The data first, then the two length fields.
            const quint32 sum = cabinetChecksum(cab.constData() + block + 4, 4,
                                                cabinetChecksum(cab.constData() + dataAt, length, 0));
            qToLittleEndian<quint32>(sum, cab.data() + block);
            block = dataAt + length;
        }
    }
    return cab;
}

void read(const QByteArray& cab) {
    QString error;
    const std::optional<QStringList> names = ListCabinet(cab, &error);
    LogFileHeader header;
    header.compressed = true;
    header.logCount = 1;
    (void)ParseCompressedLogBody(cab, header, LogFileReadContext());

    const std::optional<QList<CabinetMember>> members = ExtractCabinet(cab, &error);
    if (!members) return;
    // Whatever unpacks was listed before.
    if (!names || names->size() != members->size()) __builtin_trap();
    qsizetype total = 0;
    for (qsizetype i = 0; i < members->size(); ++i) {
        if ((*members)[i].name != (*names)[i]) __builtin_trap();
        total += (*members)[i].data.size();
    }
    if (total > kCabinetMaxUnpackedBytes) __builtin_trap();

    // Every body the program packs, it unpacks again unchanged.
    std::optional<QByteArray> body;
    for (const CabinetMember& m : *members) {
        if (m.name == CompressedLogMemberName()) {
            body = m.data;
            break;
        }
    }
    if (!body || body->size() > kRoundTripLimit) return;
    const std::optional<QByteArray> packed = CompressLogBody(*body, &error);
    if (!packed) __builtin_trap();
    const std::optional<QByteArray> back = UncompressLogBody(*packed, &error);
    if (!back || *back != *body) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_log_set_handler(
        "gcab", G_LOG_LEVEL_WARNING, [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    read(bytes);
    const QByteArray fixed = repaired(bytes);
    if (fixed != bytes) read(fixed);
    return 0;
}
