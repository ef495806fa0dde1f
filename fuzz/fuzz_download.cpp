#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "device/logdownload.h"
#include "model/lognaming.h"
#include "model/logpalette.h"
#include "model/logstreamdecoder.h"

// Everything received after "lgr b": the echo, status lines of a device that restarted, the
// record stream, line noise. Any bytes must give named logs or none, the dump file must keep the
// stream exactly as it arrived, and reading the dump back must give the same logs.

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

bool sameLogs(const DownloadedLogs& a, const DownloadedLogs& b) {
    if (a.names != b.names || a.logs.size() != b.logs.size() || a.endMarkerSeen != b.endMarkerSeen)
        return false;
    for (qsizetype i = 0; i < a.logs.size(); ++i) {
        const TMeas& x = a.logs[i];
        const TMeas& y = b.logs[i];
        if (x.SamplePeriod != y.SamplePeriod || x.Samples.size() != y.Samples.size()) return false;
        if (!x.Samples.empty() &&
            std::memcmp(x.Samples.data(), y.Samples.data(), x.Samples.size() * sizeof(TLogSample)) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray received(reinterpret_cast<const char*>(data), qsizetype(size));
    const DownloadedLogs d = DecodeDownload(received);
    const qsizetype start = FindLogStreamStart(received);

    check(d.hasLogs == (start >= 0));
    if (!d.hasLogs) {
        check(d.stream.isEmpty() && d.logs.isEmpty() && d.names.isEmpty() && !d.endMarkerSeen);
        return 0;
    }
    // The stream runs from the first record (a control record) to the last byte received.
    check(d.stream.size() >= 4 && quint8(d.stream[3]) == 0x7F);
    check(d.stream.size() == received.size() - start && received.endsWith(d.stream));
    check(!d.endMarkerSeen || ContainsLogStreamEnd(d.stream));

    check(d.names.size() == d.logs.size());
    check(d.logs.size() <= d.stream.size() / 4);
    qsizetype samples = 0;
    for (qsizetype i = 0; i < d.logs.size(); ++i) {
        const TMeas& log = d.logs[i];
        const int count = int(log.Samples.size());
        samples += count;
        check(log.SamplePeriod > 0 && log.SamplePeriod <= 0xFFFF);
        check(d.names[i] == DeviceLogName(int(i) + 1, count));
        if (count < kMinChartedSamples) {
            check(log.ChartColor == kEmptyLogColor && log.ChartType == 1);
        } else {
            check(log.ChartColor == LogPalette(int(i)) && log.ChartType == 0);
        }
        check(log.ViewFirst == 0 && log.ViewLast == qMax(0, count - 1));
        for (const TLogSample& s : log.Samples) {
            // A mark has its time (or -1 for the final stop); no mark, no time.
            check(s.AutoStop <= 1 && (s.AutoStop == 1) == (s.AutoStopTime != 0) && s.AutoStopTime >= -1);
            check(!(s.Altitude < log.BaseAlt));
        }
    }
    // Every log start takes a record; every other record gives at most four samples.
    check(samples + 4 * d.logs.size() <= d.stream.size());

    // The dump file keeps only the stream; the command-line conversion reads it back.
    check(sameLogs(DecodeDownload(d.stream), d));
    return 0;
}
