#include <QByteArray>
#include <QtEndian>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "cabinetrepair.h"
#include "files/cabinet.h"
#include "files/compressedlogfile.h"
#include "files/logfile.h"

// Only to quiet the library's warnings about damaged blocks, hundreds of thousands of lines a run.
#include <glib.h>

// The part of a compressed log file after its header: any bytes must unpack or fail cleanly, and
// whatever unpacks must pack and unpack again unchanged. Each input is read as it is and, as
// cabinetrepair.h explains, once more repaired.

namespace {

constexpr qsizetype kRoundTripLimit = 1024 * 1024;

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
    QuietCabinetWarnings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadRawAndRepaired(data, size, [](const QByteArray& bytes) { read(bytes); });
    return 0;
}
