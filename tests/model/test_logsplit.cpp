#include <gtest/gtest.h>

#include "model/altituderange.h"
#include "model/altitudereference.h"
#include "model/lognaming.h"
#include "model/logsplit.h"

namespace {

TMeas makeLog(int samples) {
    TMeas log;
    log.SamplePeriod = 2000;
    log.BaseAlt = 412.5;
    log.ChartTab = 2;
    log.ChartType = 1;
    log.ChartColor = 0x00A0FF;
    log.BackColor = 0xFFFFFF;
    log.ImageFile = QStringLiteral("/pictures/alps.jpg");
    log.ImageLevel = 300;
    log.ZoomRect[0] = 5;
    log.ZoomLevel = 3;
    log.ViewFirst = 7;
    for (int i = 0; i < samples; ++i) {
        TLogSample s;
        s.SampleNo = i;
        s.Altitude = 1000 + i;
        log.Samples.push_back(s);
    }
    return log;
}

struct Span {
    double first, last;
    size_t count;
};

std::vector<Span> spans(const std::vector<LogPiece>& pieces) {
    std::vector<Span> out;
    for (const LogPiece& p : pieces) {
        if (p.log.Samples.empty()) {
            out.push_back({-1, -1, 0});
        } else {
            out.push_back(
                {p.log.Samples.front().SampleNo, p.log.Samples.back().SampleNo, p.log.Samples.size()});
        }
    }
    return out;
}

}  // namespace

// Log 1 of 1000 samples cut at 300 and 700: neighbouring pieces share the sample at the cut.
TEST(SplitLog, PiecesShareTheirBoundarySamples) {
    const std::vector<LogPiece> pieces = SplitLog(makeLog(1000), QStringLiteral("Log 1"), {700, 300});
    ASSERT_EQ(pieces.size(), 3u);
    const char* names[] = {"a - Log 1", "b - Log 1", "c - Log 1"};
    const Span expected[] = {{0, 300, 301}, {300, 700, 401}, {700, 999, 300}};
    const std::vector<Span> got = spans(pieces);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(pieces[k].name, QString::fromLatin1(names[k]));
        EXPECT_EQ(got[k].first, expected[k].first) << k;
        EXPECT_EQ(got[k].last, expected[k].last) << k;
        EXPECT_EQ(got[k].count, expected[k].count) << k;
    }
}

TEST(SplitLog, PiecesKeepTheLogsLookButStartAFreshView) {
    const std::vector<LogPiece> pieces = SplitLog(makeLog(100), QStringLiteral("Flight"), {40.9});
    ASSERT_EQ(pieces.size(), 2u);
    const TMeas& b = pieces[1].log;
    EXPECT_EQ(spans(pieces)[0].last, 40);  // positions are truncated to whole samples
    EXPECT_EQ(b.SamplePeriod, 2000);
    EXPECT_EQ(b.BaseAlt, 412.5);
    EXPECT_EQ(b.ChartTab, 2);
    EXPECT_EQ(b.ChartType, 1);
    EXPECT_EQ(b.ChartColor, 0x00A0FFu);
    EXPECT_EQ(b.BackColor, 0u);
    EXPECT_TRUE(b.ImageFile.isEmpty());
    EXPECT_EQ(b.ImageLevel, 0);
    EXPECT_EQ(b.ZoomRect[0], 0);
    EXPECT_EQ(b.LockZoom, 1);
    EXPECT_EQ(b.ZoomLevel, -1);
    EXPECT_EQ(b.ViewFirst, 0);
    EXPECT_EQ(b.ViewLast, 59);  // samples 40..99
}

// The pieces of a log that shows heights above its lowest point show heights above their own
// lowest points, so none of them claims heights above sea level; the pieces of a referenced log
// show every sample at the height the log showed it.
TEST(SplitLog, PiecesHaveAReferenceOnlyWhenTheLogHasOne) {
    TMeas relative = makeLog(100);
    relative.BaseAlt = 1000;  // the lowest altitude: no reference
    for (const LogPiece& piece : SplitLog(relative, QStringLiteral("Hike"), {30, 60})) {
        EXPECT_FALSE(HasAltitudeReference(piece.log)) << qPrintable(piece.name);
        EXPECT_EQ(piece.log.BaseAlt, piece.log.Samples.front().Altitude) << qPrintable(piece.name);
    }

    const TMeas referenced = makeLog(100);  // BaseAlt 412.5 below its lowest point
    ASSERT_TRUE(HasAltitudeReference(referenced));
    for (const LogPiece& piece : SplitLog(referenced, QStringLiteral("Flight"), {30, 60})) {
        EXPECT_TRUE(HasAltitudeReference(piece.log)) << qPrintable(piece.name);
        const TLogSample& first = piece.log.Samples.front();
        const double shown = first.Altitude - ComputeAltitudeRange(piece.log).reference;
        const double shownInLog =
            referenced.Samples[size_t(first.SampleNo)].Altitude - ComputeAltitudeRange(referenced).reference;
        EXPECT_EQ(shown, shownInLog) << qPrintable(piece.name);
    }
}

TEST(SplitLog, WithoutSplitLinesCopiesTheWholeLog) {
    const std::vector<LogPiece> pieces = SplitLog(makeLog(10), QStringLiteral("Ride"), {});
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].name, "a - Ride");
    EXPECT_EQ(pieces[0].log.Samples.size(), 10u);
}

// Markers beside the curve, or left from a longer log shown before, cannot cut this log: they
// are dropped, and the last piece ends at this log's last sample.
TEST(SplitLog, PositionsOutsideTheLogAreDropped) {
    struct Case {
        std::vector<double> positions;
        std::vector<Span> pieces;
    } cases[] = {
        {{-5, 4, 30}, {{0, 4, 5}, {4, 9, 6}}},
        {{-0.5, 9.5}, {{0, 9, 10}}},
        {{0, 9}, {{0, 0, 1}, {0, 9, 10}, {9, 9, 1}}},
        {{3, 3}, {{0, 3, 4}, {3, 3, 1}, {3, 9, 7}}},
    };
    for (const Case& c : cases) {
        const std::vector<Span> got = spans(SplitLog(makeLog(10), QStringLiteral("x"), c.positions));
        ASSERT_EQ(got.size(), c.pieces.size());
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_EQ(got[k].first, c.pieces[k].first) << k;
            EXPECT_EQ(got[k].last, c.pieces[k].last) << k;
            EXPECT_EQ(got[k].count, c.pieces[k].count) << k;
        }
    }
    // A log without samples gives one empty piece whatever the markers.
    const std::vector<LogPiece> empty = SplitLog(makeLog(0), QStringLiteral("x"), {0, 3});
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_TRUE(empty[0].log.Samples.empty());
    EXPECT_EQ(empty[0].log.ViewLast, 0);
}

TEST(SplitPieceName, ContinuesAfterZWithTwoLetters) {
    struct Case {
        int piece;
        const char* letters;
    } cases[] = {{1, "a"},   {26, "z"},  {27, "aa"},  {28, "ab"},
                 {52, "az"}, {53, "ba"}, {702, "zz"}, {703, "aaa"}};
    for (const Case& c : cases)
        EXPECT_EQ(SplitPieceLetters(c.piece), QString::fromLatin1(c.letters)) << c.piece;
    EXPECT_EQ(SplitPieceName(27, QStringLiteral("Log 1")), "aa - Log 1");
    // Cut to 29 characters: "a - " and the first 25 characters of the name.
    EXPECT_EQ(SplitPieceName(1, QString(40, QLatin1Char('n'))),
              QStringLiteral("a - ") + QString(25, QLatin1Char('n')));
}
