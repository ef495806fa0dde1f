// The logbook counts each recording once, from its content alone: copies, CSV round trips,
// referenced and drift-corrected copies, split pieces and transfers cut short are found to be the
// flight they come from, whichever arrives first.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <functional>

#include "common/testenv.h"
#include "files/logexport.h"
#include "files/logfile.h"
#include "logbookfixtures.h"
#include "model/altitudereference.h"
#include "logbook/logbook.h"
#include "logbook/logbookfill.h"
#include "logbook/logbookidentity.h"
#include "logbook/logbooksource.h"
#include "logbook/logbooktotals.h"
#include "model/logsplit.h"
#include "sim/demologs.h"
#include "support/paths.h"
#include "support/textfiles.h"

namespace {

// The demo download of 2024-05-25: a two-hour flight at 1 s, a short log, a ride and a hike.
DownloadResult archiveDemoDownload() {
    return ArchivedDownload(DownloadArchiveFolder(), "20240525-140300-SN10001.bin",
                            EncodeLogStream(MakeDemoLogs(1)));
}

// What the user made of the flight, as a file dated months later (files carry no date of their
// own: the logbook takes their modification time).
const QDateTime kLater(QDate(2025, 2, 1), QTime(12, 0));

QString saveLater(const QString& path, const TData& logs, const QStringList& names) {
    LogFileContent content;
    content.logs = logs;
    content.names = names;
    EXPECT_TRUE(SaveLogFile(path, content, false).isEmpty());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadWrite) &&
                file.setFileTime(kLater, QFileDevice::FileModificationTime));
    return path;
}

// Adds what the user derived from the download's flight (the first log), keeping files in folder.
using Derive = std::function<void(Logbook& book, const DownloadResult& original, const QString& folder)>;

void addFile(Logbook& book, const QString& path) {
    const LogbookChange change = AddFileToLogbook(book, path);
    ASSERT_TRUE(change.ok()) << change.error.toStdString();
}

// Totals as text: all, by year, by month (logs, time, climb).
QString totalsOf(Logbook& book) {
    LogbookTotals totals;
    for (const LogbookEntry& e : book.entries()) totals.add(e);
    const auto line = [](const LogbookTotal& t) {
        return t.period + QLatin1Char(' ') + QString::number(t.logs) + QLatin1Char(' ') +
               LogbookDurationText(t.seconds) + QLatin1Char(' ') + QString::number(t.climb_m, 'f', 2) +
               QLatin1Char('\n');
    };
    QString out = line(totals.all());
    for (const LogbookTotal& t : totals.byYear()) out += line(t);
    for (const LogbookTotal& t : totals.byMonth()) out += line(t);
    return out;
}

}  // namespace

TEST(LogbookRecognition, CopiesPiecesAndCutTransfersCountOnceWhicheverComesFirst) {
    // rows: what the list shows, the three of the download and any pieces or corrected copies.
    const struct {
        const char* what;
        int rows;
        Derive derive;
    } cases[] = {
        {"the same logs saved as a file", 3,
         [](Logbook& book, const DownloadResult& d, const QString& folder) {
             addFile(book, saveLater(folder + QStringLiteral("/copy.vul"), d.decoded.logs, d.decoded.names));
         }},
        {"the flight exported as CSV", 3,
         [](Logbook& book, const DownloadResult& d, const QString& folder) {
             const QString path = folder + QStringLiteral("/flight.csv");
             ASSERT_TRUE(
                 SaveStringToFile(path, ExportCsv(d.decoded.logs[0], CsvStyle::Plain, NumberSeparators())));
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite) &&
                         file.setFileTime(kLater, QFileDevice::FileModificationTime));
             addFile(book, path);
         }},
        {"the flight with a reference", 3,
         [](Logbook& book, const DownloadResult& d, const QString& folder) {
             TMeas referenced = d.decoded.logs[0];
             referenced.BaseAlt = *ReferenceForElevation(referenced, 0, 1120.0);
             addFile(book, saveLater(folder + QStringLiteral("/referenced.vul"), {referenced}, {"Grappa"}));
         }},
        {"the flight corrected for drift", 4,
         [](Logbook& book, const DownloadResult& d, const QString& folder) {
             const TMeas& flight = d.decoded.logs[0];
             QString whyNot;
             const std::optional<TMeas> corrected =
                 CorrectDrift(flight, {600, flight.Samples[600].Altitude - 300},
                              {6000, flight.Samples[6000].Altitude - 300 + 25}, &whyNot);
             ASSERT_TRUE(corrected) << whyNot.toStdString();
             addFile(book, saveLater(folder + QStringLiteral("/corrected.vul"), {*corrected},
                                     {CorrectedLogName(d.decoded.names[0])}));
         }},
        {"the flight split in three", 6,
         [](Logbook& book, const DownloadResult& d, const QString& folder) {
             TData pieces;
             QStringList names;
             for (const LogPiece& p : SplitLog(d.decoded.logs[0], d.decoded.names[0], {1800, 4500})) {
                 pieces.append(p.log);
                 names.append(p.name);
             }
             addFile(book, saveLater(folder + QStringLiteral("/split.vul"), pieces, names));
         }},
        {"a transfer cut short in the flight", 4,
         [](Logbook& book, const DownloadResult&, const QString&) {
             const QByteArray cut = EncodeLogStream(MakeDemoLogs(1)).left(3000);
             const DownloadResult d =
                 ArchivedDownload(DownloadArchiveFolder(), "20250201-120000-SN10001.bin", cut);
             ASSERT_TRUE(d.cut());
             ASSERT_EQ(d.decoded.logs.size(), 1);
             ASSERT_GT(d.decoded.logs[0].Samples.size(), 2000u);
             ASSERT_TRUE(AddDownloadToLogbook(book, d, QStringLiteral("VUMA demo")).ok());
         }},
    };
    QString alone;
    {
        TestHome home;
        Logbook book(DefaultLogbookPath());
        ASSERT_NE(book.open(), Logbook::OpenState::Failed);
        ASSERT_TRUE(AddDownloadToLogbook(book, archiveDemoDownload(), QStringLiteral("VUMA demo")).ok());
        alone = totalsOf(book);
        ASSERT_TRUE(alone.startsWith(QStringLiteral(" 3 8:05:"))) << alone.toStdString();
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool originalFirst : {true, false}) {
            SCOPED_TRACE(originalFirst ? "the download first" : "the download last");
            TestHome home;
            Logbook book(DefaultLogbookPath());
            ASSERT_NE(book.open(), Logbook::OpenState::Failed);
            const DownloadResult original = archiveDemoDownload();
            const auto addOriginal = [&] {
                ASSERT_TRUE(AddDownloadToLogbook(book, original, QStringLiteral("VUMA demo")).ok());
            };
            if (originalFirst) addOriginal();
            c.derive(book, original, home.path());
            if (!originalFirst) addOriginal();
            // Never the same recorded time twice, in all, a year or a month.
            EXPECT_EQ(totalsOf(book), alone);
            // Rows the totals leave out say which row counts for them.
            const QList<LogbookEntry> entries = book.entries();
            EXPECT_EQ(entries.size(), c.rows);
            QSet<qint64> ids;
            for (const LogbookEntry& e : entries) ids.insert(e.id);
            for (const LogbookEntry& e : entries) {
                if (e.counted()) continue;
                EXPECT_TRUE(ids.contains(e.countedIn)) << e.name.toStdString();
                EXPECT_NE(e.counting, LogbookCounting::Impossible) << e.name.toStdString();
            }
            // And a rebuild finds the same.
            const LogbookRebuild rebuilt = RebuildLogbook(book, DownloadArchiveFolder());
            ASSERT_TRUE(rebuilt.ok) << rebuilt.error.toStdString();
            EXPECT_EQ(totalsOf(book), alone);
        }
    }
}

// Different recordings are never taken for one: flights, rides and hikes of other days, and
// short logs of the same shape that differ by a constant.
TEST(LogbookRecognition, DifferentRecordingsAllCount) {
    TestHome home;
    Logbook book(DefaultLogbookPath());
    ASSERT_NE(book.open(), Logbook::OpenState::Failed);
    int expected = 0;
    for (quint32 seed = 1; seed <= 4; ++seed) {
        const std::vector<DeviceLog> logs = MakeDemoLogs(seed);
        const DownloadResult d =
            ArchivedDownload(DownloadArchiveFolder(),
                             QStringLiteral("2024060%1-100000-SN7.bin").arg(seed).toLatin1().constData(),
                             EncodeLogStream(logs));
        const LogbookChange change = AddDownloadToLogbook(book, d, QString());
        ASSERT_TRUE(change.ok()) << change.error.toStdString();
        EXPECT_EQ(change.counts->related, 0);
        expected += change.counts->added;
    }
    for (int seed = 1; seed <= 3; ++seed) {
        const DownloadResult d =
            ArchivedDownload(DownloadArchiveFolder(),
                             QStringLiteral("2024070%1-100000-SN7.bin").arg(seed).toLatin1().constData(),
                             EncodeLogStream(SmallDeviceLogs(seed)));
        const LogbookChange change = AddDownloadToLogbook(book, d, QString());
        ASSERT_TRUE(change.ok());
        expected += change.counts->added;
    }
    LogbookTotals totals;
    for (const LogbookEntry& e : book.entries()) {
        EXPECT_TRUE(e.counted()) << e.name.toStdString() << " of " << e.sourcePath.toStdString();
        totals.add(e);
    }
    EXPECT_EQ(totals.all().logs, expected);
}

// The correction CorrectDrift makes, and what it does not: a profile of 64 points of a log
// longer than that, in centimetres.
TEST(LogbookRecognition, ACorrectedCopyStartsUnchangedThenMovesAlongOneLine) {
    constexpr qint64 samples = 6301;  // points every 100 samples
    const auto profile = [](const std::function<double(qint64 sample)>& altitudeCm) {
        QByteArray out(kLogProfilePoints * 4, Qt::Uninitialized);
        for (int j = 0; j < kLogProfilePoints; ++j)
            qToLittleEndian<qint32>(qint32(std::lround(altitudeCm(LogProfileSample(j, samples)))),
                                    out.data() + j * 4);
        return out;
    };
    const auto flight = [](qint64 i) { return 120000 + 5000 * std::sin(double(i) / 300) + double(i % 7); };
    const QByteArray original = profile(flight);
    // The correction of CorrectDrift between samples 1000 and 4000, of -2.5 m, rounded to centimetres.
    const auto ramp = [](qint64 i, double drift) {
        return drift * std::clamp(double(i - 1000) / 3000.0, 0.0, 1.0);
    };
    const struct {
        const char* what;
        std::function<double(qint64)> copy;
        bool corrected;
    } cases[] = {
        {"corrected by -2.5 m", [&](qint64 i) { return flight(i) + ramp(i, -250); }, true},
        {"corrected by +40 m", [&](qint64 i) { return flight(i) + ramp(i, 4000); }, true},
        {"the same, within a centimetre", [&](qint64 i) { return flight(i) + (i % 2 ? 0.6 : -0.4); }, true},
        {"moved by a constant", [&](qint64 i) { return flight(i) + 700; }, false},
        {"a correction that turns back",
         [&](qint64 i) { return flight(i) + ramp(i, 400) - ramp(i - 2000, 800); }, false},
        {"a correction along a curve",
         [&](qint64 i) { return flight(i) + ramp(i, 400) * ramp(i, 400) / 100; }, false},
        {"another flight", [](qint64 i) { return 120000 + 5000 * std::sin(double(i) / 290); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsCorrectedCopy(original, profile(c.copy), samples), c.corrected);
        EXPECT_EQ(IsCorrectedCopy(profile(c.copy), original, samples), c.corrected);  // either way round
    }
}
