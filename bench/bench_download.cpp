#include <benchmark/benchmark.h>

#include <QByteArray>
#include <random>
#include <vector>

#include "sim/logstreamencoder.h"
#include "device/logdownload.h"
#include "model/logstreamdecoder.h"

// A full device sends 131,072 bytes of records, about 34 s on the 38400-baud line. Turning them
// into the list's logs should cost under 1% of that wire time (340 ms).

namespace {

constexpr qsizetype kDeviceMemoryBytes = 131072;

// Flights and walks as a barometer logs them: a noisy climb and descent with steps too large for
// a delta now and then, auto stops on the ground, the last log ended by the final auto stop.
std::vector<DeviceLog> deviceLogs(int totalSamples) {
    std::mt19937 rng(20240611);
    std::normal_distribution<double> noise(0.0, 6.0);
    std::uniform_int_distribution<int> roll(0, 999);
    const int logCount = 8;
    std::vector<DeviceLog> logs;
    for (int k = 0; k < logCount; ++k) {
        DeviceLog log;
        log.periodMs = quint16(k % 3 == 0 ? 1000 : 250 * (k % 3));
        double pa = 96000 + 1000 * k;
        double trend = -9.0;
        const int n = totalSamples / logCount;
        for (int i = 0; i < n; ++i) {
            if (i % 900 == 0) trend = -trend;
            pa += trend + noise(rng);
            if (roll(rng) == 0) pa += 400;  // a gust on the sensor: an absolute record
            DeviceLogSample s;
            s.pressurePa = qBound(kMinRecordPressurePa, qint32(pa), kMaxRecordPressurePa);
            if (roll(rng) < 2 && i > 2 && i + 1 < n) s.autoStopTime = 30 + roll(rng);
            log.samples.push_back(s);
        }
        if (k == logCount - 1) log.samples.back().autoStopTime = -1;
        logs.push_back(std::move(log));
    }
    return logs;
}

// What arrives after "lgr b" from a full device: the echo, then the records and the end marker.
const QByteArray& fullDeviceBytes() {
    static const QByteArray bytes = [] {
        int samples = 100000;
        QByteArray stream;
        for (int pass = 0; pass < 4; ++pass) {
            stream = EncodeLogStream(deviceLogs(samples));
            samples = int(qint64(samples) * (kDeviceMemoryBytes + 4) / stream.size());
        }
        return QByteArrayLiteral("lgr b\r\n") + stream;
    }();
    return bytes;
}

}  // namespace

// The whole decoding of a download: stream found, records decoded, logs named and coloured.
static void BM_DecodeStream(benchmark::State& state) {
    const QByteArray& received = fullDeviceBytes();
    std::size_t samples = 0;
    for (auto _ : state) {
        const DownloadedLogs d = DecodeDownload(received);
        samples = 0;
        for (const TMeas& log : d.logs) samples += log.Samples.size();
        benchmark::DoNotOptimize(samples);
    }
    state.SetBytesProcessed(state.iterations() * received.size());
    state.counters["bytes"] = double(received.size());
    state.counters["samples"] = double(samples);
}
BENCHMARK(BM_DecodeStream)->Unit(benchmark::kMillisecond);

// The record decoder alone.
static void BM_DecodeLogStream(benchmark::State& state) {
    const QByteArray& received = fullDeviceBytes();
    const QByteArrayView stream = QByteArrayView(received).sliced(FindLogStreamStart(received));
    for (auto _ : state) {
        const LogStreamDecodeResult r = DecodeLogStream(stream);
        benchmark::DoNotOptimize(r.logs.size());
    }
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_DecodeLogStream)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
