#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "config/configreply.h"
#include "config/configrules.h"
#include "link/devicelink.h"

// The "cfg" reply: the bytes a device sends after "cfg" was written, in; the record or a
// refusal out. A refusal must leave the record untouched; a record must hold a usable period,
// touch only the five exchanged fields, and read back the same from its own reply.

namespace {

DeviceConfig seeded() {
    DeviceConfig c;
    c.TCR = 17;
    c.Reserved1[0] = 0x5A;
    c.LE = 1;
    c.DP = ',';
    return c;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray received(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QByteArray> body = FindConfigReplyBody(received);
    if (!body) return 0;
    if (body->contains('>') || !received.contains(*body)) __builtin_trap();

    const DeviceConfig before = seeded();
    DeviceConfig config = before;
    if (!ParseDeviceConfigReply(*body, config)) {
        if (config != before) __builtin_trap();
        return 0;
    }
    if (config.Valid != 1 || config.CE > 1) __builtin_trap();
    DeviceConfig untouched = config;
    untouched.Valid = before.Valid, untouched.MAFL = before.MAFL, untouched.SD = before.SD;
    untouched.LR = before.LR, untouched.LASS = before.LASS, untouched.CE = before.CE;
    if (untouched != before) __builtin_trap();
    if (config.loggedPointInterval() <= 0) __builtin_trap();
    (void)DeriveDisplays(config.SD, config.LR, QLatin1Char('.'));

    const QByteArray again = "cfg\r\n" + QByteArray::number(config.MAFL) + ' ' +
                             QByteArray::number(config.SD) + ' ' + QByteArray::number(config.LR) + ' ' +
                             QByteArray::number(config.LASS) + ' ' + QByteArray::number(config.CE) + "\r\n>";
    DeviceConfig reread = before;
    const std::optional<QByteArray> againBody = FindConfigReplyBody(again);
    if (!againBody || !ParseDeviceConfigReply(*againBody, reread) || reread != config) __builtin_trap();
    return 0;
}
