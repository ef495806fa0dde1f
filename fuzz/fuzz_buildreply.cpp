#include <QString>
#include <cstddef>
#include <cstdint>

#include "support/buildquery.h"

// The maker's site answers the update check with any bytes it likes: splitting the reply and
// reading the build numbers must hold up, and a number inside the 32-bit range must read the
// same when its field is given alone.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString reply =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<PublishedBuilds> builds = ParseBuildsReply(reply);
    if (reply.isEmpty() != !builds.has_value()) __builtin_trap();
    if (!builds) return 0;
    if (builds->full.size() + builds->developer.size() + (reply.contains(QLatin1Char(',')) ? 1 : 0) !=
        reply.size())
        __builtin_trap();
    const UpdateVerdict verdict = CompareBuilds(93, *builds);
    if (verdict.newerFull && !BuildNumberOf(builds->full)) __builtin_trap();
    if (const std::optional<qint32> n = BuildNumberOf(builds->developer)) {
        if (BuildNumberOf(QStringLiteral("0.0.0.") + QString::number(*n)) != n) __builtin_trap();
    }
    return 0;
}
