#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "sim/tracelog.h"

// Any text gives a log the device can store or a reason: a period that fits its field and
// pressures its records carry. Text starting with an A record is read as IGC, as the loader does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    DeviceLog log;
    QString error;
    if (!ParseTraceLog(bytes, bytes.startsWith('A'), &log, &error)) {
        if (error.isEmpty()) __builtin_trap();
        return 0;
    }
    if (log.periodMs == 0 || log.samples.empty()) __builtin_trap();
    if (EncodeLogStream({log}).isEmpty()) __builtin_trap();
    return 0;
}
