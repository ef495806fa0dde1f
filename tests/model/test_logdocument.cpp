#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>

#include "model/logdocument.h"

// The open logs as one document: every edit is one step that undo takes back exactly and redo
// does again; replacing the list starts afresh.

namespace {

TMeas makeLog(double from, int samples, TColor color) {
    TMeas log;
    log.SamplePeriod = 1000;
    log.ChartColor = color;
    for (int i = 0; i < samples; ++i) {
        TLogSample s;
        s.SampleNo = i;
        s.Altitude = from + i;
        log.Samples.push_back(s);
    }
    log.BaseAlt = from;
    return log;
}

// What a step may change, compared field by field.
struct Snapshot {
    QStringList names;
    QString notes;
    std::vector<std::vector<double>> altitudes;
    std::vector<std::tuple<TColor, TColor, QString, qint32, quint8, quint8, double>> looks;
    std::vector<double> splitLines;

    static Snapshot of(const LogDocument& d) {
        Snapshot s{d.names(), d.notes(), {}, {}, d.splitLines()};
        for (const TMeas& log : d.logs()) {
            std::vector<double> a;
            for (const TLogSample& sample : log.Samples) a.push_back(sample.Altitude);
            s.altitudes.push_back(a);
            s.looks.emplace_back(log.ChartColor, log.BackColor, log.ImageFile, log.ImageLevel, log.LockZoom,
                                 log.ChartType, log.BaseAlt);
        }
        return s;
    }
    bool operator==(const Snapshot& o) const {
        return names == o.names && notes == o.notes && altitudes == o.altitudes && looks == o.looks &&
               splitLines == o.splitLines;
    }
};

void fill(LogDocument& d) {
    d.replace({makeLog(100, 10, 0x00FF00), makeLog(500, 20, 0x0000FF), makeLog(900, 5, 0xFFFF00)},
              {QStringLiteral("Log 1"), QStringLiteral("Log 2"), QStringLiteral("Log 3")}, {},
              QStringLiteral("/logs/day.vul"), LogDocument::Origin::File, QStringLiteral("windy"));
}

}  // namespace

TEST(LogDocument, EveryEditIsUndoneAndRedoneExactly) {
    struct Case {
        const char* what;
        std::function<void(LogDocument&)> edit;
        const char* undoText;
        int countAfter;
    };
    const Case cases[] = {
        {"rename", [](LogDocument& d) { d.rename(0, QStringLiteral("Grappa")); }, "Rename Log 1", 3},
        {"delete", [](LogDocument& d) { d.remove(1); }, "Delete Log 2", 2},
        {"split (at lines placed before)", [](LogDocument& d) { d.split(1); }, "Split Log 2", 6},
        {"append",
         [](LogDocument& d) {
             d.append({makeLog(300, 4, 0xFF00FF)}, {QStringLiteral("imported")},
                      {{LogSource::Kind::Import, "x.csv"}}, QStringLiteral("Import x.csv"));
         },
         "Import x.csv", 4},
        {"drift copy",
         [](LogDocument& d) {
             d.insertAfter(0, makeLog(95, 10, 0x00FF00), QStringLiteral("c - Log 1"),
                           {LogSource::Kind::Copy, "Log 1"}, QStringLiteral("Correct drift of Log 1"));
         },
         "Correct drift of Log 1", 4},
        {"chart color", [](LogDocument& d) { d.setChartColor(2, 0x123456); }, "Chart color of Log 3", 3},
        {"background color", [](LogDocument& d) { d.setBackColor(2, 0xFFFFFF); }, "Background color of Log 3",
         3},
        {"picture", [](LogDocument& d) { d.setPicture(0, QStringLiteral("/p/alps.jpg"), 256); },
         "Background image of Log 1", 3},
        {"brightness, one step for a drag",
         [](LogDocument& d) {
             for (int level = 250; level <= 300; level += 10) d.setBrightness(0, level);
         },
         "Brightness of Log 1", 3},
        {"reference",
         [](LogDocument& d) { d.setReference(1, -700, QStringLiteral("Set altitude of Log 2")); },
         "Set altitude of Log 2", 3},
        {"zoom lock", [](LogDocument& d) { d.setLockZoom(1, true); }, "Lock zoom of Log 2", 3},
        {"chart type", [](LogDocument& d) { d.setChartType(1, 1); }, "Chart type of Log 2", 3},
        {"notes, one step for typing",
         [](LogDocument& d) {
             for (const char* text : {"windy.", "windy. Th", "windy. Thermals"})
                 d.setNotes(QString::fromLatin1(text));
         },
         "Notes", 3},
        {"texts as a file stores them",
         [](LogDocument& d) {
             d.replaceTexts({QStringLiteral("Log ?"), QStringLiteral("Log 2"), QStringLiteral("Log 3")},
                            QStringLiteral("w?ndy"), QStringLiteral("Replace characters"));
         },
         "Replace characters", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogDocument d;
        fill(d);
        d.setSplitLines({12, 5});  // placed on the chart, not a step
        const Snapshot before = Snapshot::of(d);
        c.edit(d);
        const Snapshot after = Snapshot::of(d);
        EXPECT_FALSE(after == before);
        EXPECT_EQ(d.count(), c.countAfter);
        EXPECT_TRUE(d.isChanged());
        EXPECT_EQ(d.history().count(), 1) << "one step";
        EXPECT_EQ(d.history().undoText(), QString::fromLatin1(c.undoText));

        d.history().undo();
        EXPECT_TRUE(Snapshot::of(d) == before);
        EXPECT_FALSE(d.isChanged()) << "back at the saved state";
        d.history().redo();
        EXPECT_TRUE(Snapshot::of(d) == after);
        EXPECT_TRUE(d.isChanged());
    }
}

// The pieces of a split go after the log, which stays; undo brings the split lines back.
TEST(LogDocument, SplitPutsThePiecesAfterTheLogAndUndoBringsTheLinesBack) {
    LogDocument d;
    fill(d);
    d.setSplitLines({12, 5});
    d.split(1);
    EXPECT_EQ(d.names(), (QStringList{"Log 1", "Log 2", "a - Log 2", "b - Log 2", "c - Log 2", "Log 3"}));
    EXPECT_EQ(d.source(3).kind, LogSource::Kind::Piece);
    EXPECT_EQ(d.source(3).from, "Log 2");
    EXPECT_TRUE(d.splitLines().empty());
    EXPECT_EQ(d.selection(), 1);
    d.history().undo();
    EXPECT_EQ(d.splitLines(), (std::vector<double>{12, 5}));
}

// A deletion selects the log that followed (the first after the last), undo selects the log it
// brought back; each step announces itself to the views.
TEST(LogDocument, DeleteSelectsTheNextLogAndUndoTheRestoredOne) {
    LogDocument d;
    fill(d);
    QSignalSpy removed(&d, &LogDocument::logsRemoved);
    QSignalSpy inserted(&d, &LogDocument::logsInserted);
    d.setSelection(2);
    d.remove(2);
    EXPECT_EQ(d.selection(), 0);
    d.setSelection(0);
    d.remove(0);
    EXPECT_EQ(d.selection(), 0);
    EXPECT_EQ(d.names(), QStringList{"Log 2"});
    EXPECT_EQ(removed.count(), 2);
    d.history().undo();
    EXPECT_EQ(d.selection(), 0);
    EXPECT_EQ(d.names(), (QStringList{"Log 1", "Log 2"}));
    d.history().undo();
    EXPECT_EQ(d.selection(), 2);
    EXPECT_EQ(inserted.count(), 2);
    EXPECT_FALSE(d.isChanged());
}

// Open, Read logs and the logbook's Open: one replace, whatever the list was, clears the split
// lines, the selection, the history and the changed flag.
TEST(LogDocument, ReplaceStartsAfresh) {
    LogDocument d;
    fill(d);
    d.rename(0, QStringLiteral("Grappa"));
    d.setSplitLines({3});
    d.setSelection(2);
    QSignalSpy changed(&d, &LogDocument::changedChanged);
    d.replace({makeLog(10, 3, 0x00FF00)}, {QStringLiteral("Log 1")}, {{LogSource::Kind::Download, QString()}},
              QString(), LogDocument::Origin::Download, QString());
    EXPECT_EQ(d.names(), QStringList{"Log 1"});
    EXPECT_TRUE(d.splitLines().empty());
    EXPECT_EQ(d.selection(), 0);
    EXPECT_EQ(d.history().count(), 0);
    EXPECT_FALSE(d.history().canUndo());
    EXPECT_FALSE(d.isChanged());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toBool(), false);
    EXPECT_EQ(d.origin(), LogDocument::Origin::Download);
    EXPECT_TRUE(d.fileName().isEmpty());
}

// The history survives a save: undo after it takes back the edit before it, and is a change again;
// typing after a save is a step of its own, so undoing it returns to the saved text.
TEST(LogDocument, TheHistorySurvivesASave) {
    LogDocument d;
    fill(d);
    d.setNotes(QStringLiteral("windy, cold"));
    d.markSaved(QStringLiteral("/logs/day2.vul"));
    EXPECT_FALSE(d.isChanged());
    EXPECT_EQ(d.fileName(), "/logs/day2.vul");
    d.setNotes(QStringLiteral("windy, cold, strong"));
    d.history().undo();
    EXPECT_EQ(d.notes(), "windy, cold");
    EXPECT_FALSE(d.isChanged());
    d.history().undo();
    EXPECT_EQ(d.notes(), "windy");
    EXPECT_TRUE(d.isChanged());
}

// Steps that change nothing are no steps; an index outside the list changes nothing.
TEST(LogDocument, NothingChangedIsNoStep) {
    LogDocument d;
    fill(d);
    d.rename(0, QStringLiteral("Log 1"));
    d.setChartColor(0, 0x00FF00);
    d.setNotes(QStringLiteral("windy"));
    d.remove(7);
    d.rename(-1, QStringLiteral("x"));
    d.split(3);
    EXPECT_EQ(d.history().count(), 0);
    EXPECT_FALSE(d.isChanged());
}
