// The logbook against its size: listing 10,000 entries (what the window and "vuma-cli logbook
// list" read) and adding a download of a full device memory (beyond decoding and summarizing:
// the fingerprint and the transaction). Targets: list under 100 ms, add under 50 ms. The window
// opening on 10,000 entries is measured too. Against a logbook of 3,000 flights built from an
// archive of 3,000 downloads: adding one more flight (its entry and the transaction), adding the
// pieces of a split flight (found to be parts of it), rebuilding from the whole archive, and
// building a new logbook from it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <random>

#include "app/logbookwindow.h"
#include "bench/benchlogs.h"
#include "logbook/logbook.h"
#include "logbook/logbookfill.h"
#include "logbook/logbooksource.h"
#include "model/logsplit.h"
#include "sim/logstreamencoder.h"
#include "support/textfiles.h"
#include "support/userprompts.h"

namespace {

constexpr int kEntries = 10000;

LogbookEntry entry(int i) {
    LogbookEntry e;
    QByteArray fingerprint(32, '\0');
    std::memcpy(fingerprint.data(), &i, sizeof i);
    e.fingerprint = fingerprint;
    e.sourceIndex = i % 10;
    e.name = QStringLiteral("Log %1").arg(i % 10 + 1);
    e.figures.samples = 3600;
    e.figures.duration_s = 3599 + i % 600;
    e.figures.highest_m = 800 + i % 1000;
    e.figures.climb_m = 1200 + i % 700;
    e.figures.best_climb_ms = 3.5;
    return e;
}

// A logbook of 10,000 entries: 1,000 downloads of 10 logs over some ten years.
struct FilledLogbook {
    QTemporaryDir dir;
    std::unique_ptr<Logbook> book;
    FilledLogbook() {
        book = std::make_unique<Logbook>(dir.filePath(QStringLiteral("logbook.sqlite")));
        book->open();
        const QDateTime start(QDate(2015, 3, 1), QTime(9, 0));
        for (int s = 0; s < kEntries / 10; ++s) {
            LogbookSource source;
            source.path = QStringLiteral("/archive/%1.bin").arg(s);
            source.date = start.addSecs(qint64(s) * 3 * 86400);
            source.serial = QStringLiteral("10001");
            source.deviceName = QStringLiteral("VUMA");
            for (int i = 0; i < 10; ++i) source.logs.append(entry(s * 10 + i));
            book->add(source, false);
        }
    }
};

class NoPrompts : public UserPrompts {
public:
    void showMessage(const QString&) override {}
    void showError(const QString&) override {}
    bool confirm(const QString&, const QString&, const QString&, const QString&) override { return false; }
    std::optional<FileDialogResult> openFile(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<FileDialogResult> saveFile(const FileDialogRequest&) override { return std::nullopt; }
    bool showNotice(const QString&) override { return false; }
    std::optional<quint32> chooseColor(quint32, const QString&) override { return std::nullopt; }
};

void BM_LogbookList(benchmark::State& state) {
    FilledLogbook filled;
    for (auto _ : state) {
        QList<LogbookEntry> entries = filled.book->entries();
        if (entries.size() != kEntries) state.SkipWithError("the logbook is not full");
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(BM_LogbookList)->Unit(benchmark::kMillisecond);

void BM_LogbookAdd(benchmark::State& state) {
    FilledLogbook filled;
    TMeas log = MakeBenchFlight(131000);
    // The summary is the same work with or without a logbook; it is made once.
    const LogbookEntry summarized = LogbookEntryFor(log, QStringLiteral("Log 1"), 0);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new flight every time, never one the logbook knows nor a copy of one.
        for (TLogSample& s : log.Samples) s.Altitude += 1;
        state.ResumeTiming();
        LogbookSource source;
        source.path = QStringLiteral("/archive/new-%1.bin").arg(n++);
        source.date = QDateTime::currentDateTime();
        LogbookEntry e = summarized;
        e.fingerprint = LogFingerprint(log);
        e.matching = MatchingFor(log);
        source.logs.append(e);
        const std::optional<LogbookAddResult> added = filled.book->add(source, false);
        if (!added || added->added != 1) state.SkipWithError("nothing was added");
    }
}
BENCHMARK(BM_LogbookAdd)->Unit(benchmark::kMillisecond);

void BM_LogbookWindowOpen(benchmark::State& state) {
    FilledLogbook filled;
    NoPrompts prompts;
    for (auto _ : state) {
        TfrmLogbook window(*filled.book, prompts, QString());
        window.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.ShownRows());
    }
}
BENCHMARK(BM_LogbookWindowOpen)->Unit(benchmark::kMillisecond);

constexpr int kArchiveFiles = 3000;
constexpr int kFlightSamples = 3600;

// A flight of an hour at 1 s as the device stores it: thermals and glides over the barometer's
// noise, different for every seed.
DeviceLog benchDeviceFlight(int seed) {
    std::mt19937 rng(quint32(seed) * 2654435761u + 1);
    std::normal_distribution<double> noise(0.0, 1.0);
    DeviceLog log;
    double pa = 90000 + seed % 5000;
    double rate = 0;  // Pa per sample
    for (int i = 0; i < kFlightSamples; ++i) {
        if (i % 120 == 0) rate = std::uniform_real_distribution<double>(-20, 15)(rng);
        pa = std::clamp(pa + rate + noise(rng), 70000.0, 101000.0);
        log.samples.push_back(DeviceLogSample{qint32(std::lround(pa)), 0});
    }
    return log;
}

// An archive of 3,000 downloads of one flight each, and a logbook built from it.
struct ArchivedLogbook {
    QTemporaryDir dir;
    QString archive;
    std::unique_ptr<Logbook> book;
    ArchivedLogbook() {
        archive = dir.filePath(QStringLiteral("downloads/"));
        ForceFolder(archive);
        const QDateTime start(QDate(2015, 3, 1), QTime(9, 0));
        for (int i = 0; i < kArchiveFiles; ++i) {
            const QString name =
                start.addSecs(qint64(i) * 86400).toString(QStringLiteral("yyyyMMdd-HHmmss")) +
                QStringLiteral("-SN10001.bin");
            SaveStringToFile(archive + name, EncodeLogStream({benchDeviceFlight(i)}));
        }
        LogbookOpening opening = OpenLogbook(dir.filePath(QStringLiteral("logbook.sqlite")), archive);
        book = std::move(opening.book);
    }
};

TMeas benchFlightLog(int seed) {
    return DecodeDownload(EncodeLogStream({benchDeviceFlight(seed)})).logs.first();
}

// A download of one more flight: its summary, fingerprint, marks and profile, and the transaction.
void BM_LogbookAddFlightTo3000(benchmark::State& state) {
    ArchivedLogbook filled;
    if (!filled.book || filled.book->entries().size() != kArchiveFiles) {
        state.SkipWithError("the logbook was not built");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const TMeas log = benchFlightLog(kArchiveFiles + n);
        state.ResumeTiming();
        LogbookSource source;
        source.path = QStringLiteral("/archive/new-%1.bin").arg(n++);
        source.date = QDateTime::currentDateTime();
        source.logs.append(LogbookEntryFor(log, QStringLiteral("Log 1"), 0));
        const std::optional<LogbookAddResult> added = filled.book->add(source, false);
        if (!added || added->added != 1) state.SkipWithError("nothing was added");
    }
}
BENCHMARK(BM_LogbookAddFlightTo3000)->Unit(benchmark::kMillisecond);

// A file of one of the flights split in three: the pieces are found to be parts of it.
void BM_LogbookAddPiecesTo3000(benchmark::State& state) {
    ArchivedLogbook filled;
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const TMeas log = benchFlightLog(n * 7 % kArchiveFiles);
        state.ResumeTiming();
        LogbookSource source;
        source.kind = LogbookSourceKind::File;
        source.path = QStringLiteral("/files/split-%1.vul").arg(n++);
        source.date = QDateTime::currentDateTime();
        const std::vector<LogPiece> pieces = SplitLog(log, QStringLiteral("Log 1"), {900, 2400});
        for (size_t i = 0; i < pieces.size(); ++i)
            source.logs.append(LogbookEntryFor(pieces[i].log, pieces[i].name, int(i)));
        const std::optional<LogbookAddResult> added = filled.book->add(source, false);
        if (!added || added->related != 3) state.SkipWithError("the pieces were not found to be parts");
    }
}
BENCHMARK(BM_LogbookAddPiecesTo3000)->Unit(benchmark::kMillisecond);

void BM_LogbookRebuild3000(benchmark::State& state) {
    ArchivedLogbook filled;
    for (auto _ : state) {
        const LogbookRebuild rebuilt = RebuildLogbook(*filled.book, filled.archive);
        if (!rebuilt.ok || rebuilt.archiveFiles != kArchiveFiles) state.SkipWithError("the rebuild failed");
    }
}
BENCHMARK(BM_LogbookRebuild3000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LogbookFirstBuild3000(benchmark::State& state) {
    ArchivedLogbook filled;
    int n = 0;
    for (auto _ : state) {
        const QString path = filled.dir.filePath(QStringLiteral("new-%1.sqlite").arg(n++));
        LogbookOpening opening = OpenLogbook(path, filled.archive);
        if (!opening.book) state.SkipWithError("the logbook was not built");
    }
}
BENCHMARK(BM_LogbookFirstBuild3000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
