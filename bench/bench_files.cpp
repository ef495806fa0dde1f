// Reading and writing log files of a full device: four logs, 131,000 samples in all.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <random>

#include "files/logexport.h"
#include "files/logfile.h"
#include "model/altitude.h"

namespace {

// Four logs of 50000, 40000, 30000 and 11000 samples (131000 in all) at a 1000 sample period. Each
// log's pressure walks in random steps of −3 to 3 from 95000 + 500·k, so log 2 starts at 96000.
LogFileContent fullDevice() {
    LogFileContent c;
    c.config.SD = 100;
    c.config.LR = 10;
    // A fixed seed means every run benchmarks the same samples.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> step(-3, 3);
    const int counts[] = {50000, 40000, 30000, 11000};
    for (int k = 0; k < 4; ++k) {
        TMeas log;
        log.SamplePeriod = 1000;
        // The device reads pressure in steps of 0.01 hPa; altitudes are derived from it.
        int pressure = 95000 + k * 500;
        for (int i = 0; i < counts[k]; ++i) {
            pressure += step(random);
            TLogSample s;
            s.Altitude = PressureToAltitude(pressure / 100.0);
            // Every 5000th sample (i = 4999, 9999, …) carries an auto stop of 60, which gives ten
            // in the first log and two in the last.
            if (i % 5000 == 4999) {
                s.AutoStop = 1;
                s.AutoStopTime = 60;
            }
            log.Samples.push_back(s);
        }
        // Each log's BaseAlt is set to its lowest altitude.
        log.BaseAlt = LowestAltitude(log);
        c.logs.append(log);
        c.names.append(QStringLiteral("Log %1").arg(k + 1));
    }
    c.notes = QStringLiteral("Four flights on one day.");
    return c;
}

// The paths are initialised from dir, so dir must stay declared above them; members are built in
// declaration order.
struct Fixture {
    QTemporaryDir dir;
    LogFileContent content = fullDevice();
    QByteArray plain;
    QByteArray body;
    QString vulPath = dir.filePath(QStringLiteral("full.vul"));
    QString vucPath = dir.filePath(QStringLiteral("full.vuc"));
    QString rawPath = dir.filePath(QStringLiteral("raw.bin"));
    Fixture() {
        // plain holds the uncompressed file bytes, and body holds the same bytes without the
        // header, which is what the zlib benchmarks compress.
        plain = *LogFileBytes(content, false, nullptr);
        body = plain.mid(kLogFileHeaderSize);
        // Both files are written once here, so the open benchmarks always find them on disk.
        SaveLogFile(vulPath, content, false);
        SaveLogFile(vucPath, content, true);
    }
};

Fixture& fixture() {
    // The fixture is built on the first call, outside any timed loop, and is shared by every
    // benchmark. It is destroyed at exit together with its temporary directory.
    static Fixture f;
    return f;
}

void BM_VulOpen(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        LogFileResult r = LoadLogFile(f.vulPath, LogFileReadContext());
        benchmark::DoNotOptimize(r.content.logs.data());
    }
    // Every file benchmark counts the uncompressed size as its bytes, so their throughputs compare
    // even where the file on disk is smaller.
    state.SetBytesProcessed(state.iterations() * f.plain.size());
}

void BM_VulSave(benchmark::State& state) {
    Fixture& f = fixture();
    // Each pass overwrites the same file.
    for (auto _ : state) benchmark::DoNotOptimize(SaveLogFile(f.vulPath, f.content, false));
    state.SetBytesProcessed(state.iterations() * f.plain.size());
}

// Raw file I/O of the same number of bytes, the floor the log file formats are measured against.
void BM_PlainRead(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        QFile file(f.vulPath);
        file.open(QIODevice::ReadOnly);
        QByteArray bytes = file.readAll();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * f.plain.size());
}

void BM_PlainWrite(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        // Truncate makes each pass write the file afresh rather than into what the last pass left.
        QFile file(f.rawPath);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        benchmark::DoNotOptimize(file.write(f.plain));
    }
    state.SetBytesProcessed(state.iterations() * f.plain.size());
}

void BM_VucOpen(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        LogFileResult r = LoadLogFile(f.vucPath, LogFileReadContext());
        benchmark::DoNotOptimize(r.content.logs.data());
    }
    state.SetBytesProcessed(state.iterations() * f.plain.size());
    // This counter reports the compressed file's real size beside the uncompressed size used for
    // throughput.
    state.counters["file_bytes"] = double(QFile(f.vucPath).size());
}

void BM_VucSave(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) benchmark::DoNotOptimize(SaveLogFile(f.vucPath, f.content, true));
    state.SetBytesProcessed(state.iterations() * f.plain.size());
}

// zlib at level 6 on the same body: what compressing this data costs at least.
void BM_ZlibDeflate(benchmark::State& state) {
    Fixture& f = fixture();
    QByteArray packed;
    for (auto _ : state) {
        packed = qCompress(f.body, 6);
        benchmark::DoNotOptimize(packed.data());
    }
    state.SetBytesProcessed(state.iterations() * f.plain.size());
    // The counter reports the result of the last pass.
    state.counters["zlib_bytes"] = double(packed.size() - 4);  // without Qt's length prefix
}

void BM_ZlibInflate(benchmark::State& state) {
    Fixture& f = fixture();
    // The data is compressed once outside the loop, so only decompression is timed.
    const QByteArray packed = qCompress(f.body, 6);
    for (auto _ : state) {
        QByteArray body = qUncompress(packed);
        benchmark::DoNotOptimize(body.data());
    }
    state.SetBytesProcessed(state.iterations() * f.plain.size());
}

}  // namespace

// The exports of the four logs, the first with an altitude reference (heights above sea
// level, Altitude - reference): shown (range(0) = 1) against stored (0).
QByteArray exportAll(const TData& logs, ExportHeights heights, bool xml) {
    const NumberSeparators point;
    // XML goes into one document for all logs, while CSV is one export per log appended in order.
    if (xml) return ExportXml(logs, {}, point, {}, heights);
    QByteArray out;
    for (const TMeas& log : logs) out += ExportCsv(log, CsvStyle::Plain, point, {}, heights);
    return out;
}

TData referencedLogs() {
    TData logs = fixture().content.logs;
    // For example, a first altitude of 540 m gives a BaseAlt of −660, so the first sample shows as
    // 1200 above the reference.
    logs[0].BaseAlt = logs[0].Samples.front().Altitude - 1200;  // the take-off at 1200 m
    return logs;
}

void BM_CsvExport(benchmark::State& state) {
    const TData logs = referencedLogs();
    // Arg(0) selects stored heights and Arg(1) selects shown heights.
    const ExportHeights heights = state.range(0) ? ExportHeights::Shown : ExportHeights::Stored;
    for (auto _ : state) benchmark::DoNotOptimize(exportAll(logs, heights, false));
}

void BM_XmlExport(benchmark::State& state) {
    const TData logs = referencedLogs();
    const ExportHeights heights = state.range(0) ? ExportHeights::Shown : ExportHeights::Stored;
    for (auto _ : state) benchmark::DoNotOptimize(exportAll(logs, heights, true));
}

BENCHMARK(BM_VulOpen)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VulSave)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VucOpen)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VucSave)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibInflate)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZlibDeflate)->UseRealTime()->Unit(benchmark::kMillisecond);
// Each export runs twice, once for each height mode.
BENCHMARK(BM_CsvExport)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_XmlExport)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
