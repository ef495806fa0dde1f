#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "files/igcimport.h"
#include "gpscheck.h"

// IGC files come from any flight recorder: any bytes give one log or a reason.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const GpsImportResult r = ImportIgc(bytes, QStringLiteral("/x/flight.igc"), {});
    gpscheck::Check(r);
    if (r.ok() && r.logs.size() != 1) __builtin_trap();
    return 0;
}
