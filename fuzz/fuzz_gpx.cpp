#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "files/gpximport.h"
#include "gpscheck.h"

// GPX files come from any program: any bytes give a log per track or a reason.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    gpscheck::Check(ImportGpx(bytes, QStringLiteral("/x/tracks.gpx"), {QStringLiteral("Log 1")}));
    return 0;
}
