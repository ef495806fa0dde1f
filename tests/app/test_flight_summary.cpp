#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/flightsummarywindow.h"
#include "app/ratehistogramview.h"
#include "files/logfile.h"
#include "mainwindowfixture.h"

namespace {

TMeas logOf(qint32 period, const std::vector<double>& altitudes) {
    TMeas log;
    log.SamplePeriod = period;
    for (double a : altitudes) {
        TLogSample s;
        s.Altitude = a;
        log.Samples.push_back(s);
    }
    log.BaseAlt = *std::min_element(altitudes.begin(), altitudes.end());
    log.ViewLast = int(altitudes.size()) - 1;
    return log;
}

// Rates at 1 s: 0, 1, 2, 3, 4, 5, 4, -1, -2 m/s; a climb of 25 m, a drop of 20 m.
TMeas thermal() {
    return logOf(1000, {100, 100, 100, 100, 100, 100, 105, 110, 115, 120, 125, 125, 105, 105});
}
// 70 samples at 2 s rising 1 m per sample: 0.5 m/s all along, 140 s in the air.
TMeas glide() {
    std::vector<double> a;
    for (int i = 0; i < 70; ++i) a.push_back(300 + i);
    return logOf(2000, a);
}

class FlightSummaryTest : public MainWindowTest {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // a decimal comma
        createWindow();
        window->AddLog(thermal(), QStringLiteral("Thermal"));
        window->AddLog(glide(), QStringLiteral("Glide"));
        window->AddLog(logOf(1000, {50}), QStringLiteral("-- empty log --"));
    }
    void TearDown() override {
        QLocale::setDefault(QLocale::c());
        MainWindowTest::TearDown();
    }
    TfrmFlightSummary* summary() const { return window->findChild<TfrmFlightSummary*>(); }
    /// The window once the list's changes have reached it.
    TfrmFlightSummary* settled() const {
        QCoreApplication::processEvents();
        return summary();
    }
    QString value(const char* figure) const {
        const QTableWidget* t = summary()->sgFigures;
        for (int i = 0; i < t->rowCount(); ++i) {
            if (t->item(i, 0)->text() == QLatin1String(figure)) return t->item(i, 1)->text();
        }
        return QStringLiteral("(no row)");
    }
};

}  // namespace

TEST_F(FlightSummaryTest, OpensForTheSelectedLogFromTheMenuAndThePopup) {
    clickLog(1);
    ASSERT_EQ(summary(), nullptr);
    window->Flightsummary2->trigger();
    TfrmFlightSummary* s = settled();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(s->isWindow());
    EXPECT_FALSE(s->isModal());
    EXPECT_EQ(s->ShownLog(), 1);
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Flight summary - Glide"));
    EXPECT_EQ(value("Duration"), QStringLiteral("2m 18s"));
    EXPECT_EQ(value("Best climb"), QStringLiteral("0,5 m/s"));
    EXPECT_EQ(value("Time climbing"), QStringLiteral("0s"));  // 0.5 m/s is not above 0.5
    EXPECT_EQ(value("Total climb"), QStringLiteral("69,0 m"));

    // The pop-up's item brings the same window forward; there is only ever one.
    s->close();
    window->Flightsummary1->trigger();
    EXPECT_EQ(window->findChildren<TfrmFlightSummary*>().size(), 1);
    EXPECT_TRUE(summary()->isVisible());
    EXPECT_TRUE(window->pmList->actions().contains(window->Flightsummary1));
}

TEST_F(FlightSummaryTest, FollowsEveryChangeOfTheSelection) {
    clickLog(0);
    window->Flightsummary2->trigger();
    EXPECT_EQ(settled()->ShownLog(), 0);

    clickLog(1);  // a left click
    EXPECT_EQ(settled()->ShownLog(), 1);
    clickLog(0, Qt::RightButton);  // the main window selects with the list's signals blocked
    EXPECT_EQ(settled()->ShownLog(), 0);
    QTest::keyClick(window->lbMessurement, Qt::Key_Down);
    EXPECT_EQ(settled()->ShownLog(), 1);
    {
        const QSignalBlocker block(window->lbMessurement);  // as after a download
        window->lbMessurement->setCurrentRow(2);
    }
    EXPECT_EQ(settled()->ShownLog(), 2);
    EXPECT_EQ(value("Samples"), QStringLiteral("1"));
    EXPECT_TRUE(summary()->paHistogram->bins().empty());

    // A rename shows at once; a new file replaces the logs and its first one is shown.
    window->lbMessurement->setItemText(2, QStringLiteral("Renamed"));
    EXPECT_EQ(settled()->windowTitle(), QStringLiteral("Flight summary - Renamed"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.vul"));
    LogFileContent content;
    content.logs = {thermal()};
    content.names = {QStringLiteral("From file")};
    ASSERT_EQ(SaveLogFile(path, content, false), QString());
    ASSERT_TRUE(window->OpenLogFile(path, false));
    EXPECT_EQ(settled()->ShownLog(), 0);
    EXPECT_EQ(summary()->lbLog->text(), QStringLiteral("From file"));
    EXPECT_EQ(value("Total descent"), QStringLiteral("20,0 m"));

    // Without a selection there is nothing to show.
    window->lbMessurement->setCurrentRow(-1);
    EXPECT_EQ(settled()->ShownLog(), -1);
    EXPECT_EQ(summary()->sgFigures->rowCount(), 0);
    EXPECT_EQ(summary()->lbLog->text(), QStringLiteral("No log selected"));
}

// A trek climbs at a few decimetres a second: its figures say how long it went up and down, and
// the histogram's bins are fine enough to tell its rates apart.
TEST_F(FlightSummaryTest, AHikeShowsItsTimeGoingUpAndFineBins) {
    std::vector<double> a;
    for (int i = 0; i <= 1200; ++i) a.push_back(500 + 0.2 * i);  // 20 min up at 0.2 m/s
    for (int i = 1; i <= 600; ++i) a.push_back(740 - 0.3 * i);   // 10 min down at 0.3 m/s
    window->AddLog(logOf(1000, a), QStringLiteral("Trek"));
    clickLog(3);
    window->Flightsummary2->trigger();
    ASSERT_NE(settled(), nullptr);
    EXPECT_EQ(value("Total climb"), "240,0 m");
    EXPECT_EQ(value("Time ascending"), "20m 0s");
    EXPECT_EQ(value("Time descending"), "10m 0s");
    EXPECT_EQ(value("Time climbing"), "0s");  // a pilot's climbing: beyond 0.5 m/s
    // In 0.5 m/s bins everything would sit in "0"; the rates fall in two bins apart.
    const RateHistogramView* h = summary()->paHistogram;
    ASSERT_GE(h->bins().size(), 2u);
    EXPECT_EQ(h->rateLabel(h->bins()[size_t(h->largestBin())].centre_ms), "+0,2");
    EXPECT_LT(h->bins().front().centre_ms, 0);  // the way down in bins of its own
}

TEST_F(FlightSummaryTest, CopyPutsTheTableOnTheClipboard) {
    clickLog(0);
    window->Flightsummary2->trigger();
    TfrmFlightSummary* s = settled();
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(s->btnCopy, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Log\tThermal\n"
                                                                   "Samples\t14\n"
                                                                   "Sample period\t1000 ms\n"
                                                                   "Duration\t13s\n"
                                                                   "Lowest point\t0,0 m\n"
                                                                   "Highest point\t25,0 m\n"
                                                                   "Gain (highest - lowest)\t25,0 m\n"
                                                                   "Start altitude\t0,0 m\n"
                                                                   "End altitude\t5,0 m\n"
                                                                   "Total climb\t25,0 m\n"
                                                                   "Total descent\t20,0 m\n"
                                                                   "Time ascending\t5s\n"
                                                                   "Time descending\t2s\n"
                                                                   "Best climb\t5,0 m/s\n"
                                                                   "Worst sink\t-2,0 m/s\n"
                                                                   "Time climbing\t6s\n"
                                                                   "Time sinking\t2s\n"
                                                                   "Auto stops\t0\n"));
    // The histogram: -2 .. +5 m/s, the largest share (4 m/s, 2 of 9 rates) labelled.
    const RateHistogramView* h = s->paHistogram;
    ASSERT_EQ(h->bins().size(), 15u);
    EXPECT_EQ(h->bins()[size_t(h->largestBin())].centre_ms, 4.0);
    EXPECT_EQ(h->largestLabel(), QStringLiteral("2s, 22 %"));
}

// A bin's label for a rate that rounds to zero has no sign: the histogram read "-0.0" and "-0".
TEST(RateHistogramLabels, NoSignOnARateThatRoundsToZero) {
    RateHistogramView view;
    const struct {
        UnitSystem units;
        double rate;
        const char* label;
    } cases[] = {
        {UnitSystem::Metric, -0.01, "0.0"},  {UnitSystem::Metric, 0.01, "0.0"},
        {UnitSystem::Metric, -0.5, "-0.5"},  {UnitSystem::Metric, 1.5, "+1.5"},
        {UnitSystem::Imperial, -0.002, "0"}, {UnitSystem::Imperial, -0.508, "-100"},
    };
    for (const auto& c : cases) {
        view.setBins({}, 1, DisplayUnits(c.units));
        EXPECT_EQ(view.rateLabel(c.rate), QString::fromLatin1(c.label)) << c.rate;
    }
}
