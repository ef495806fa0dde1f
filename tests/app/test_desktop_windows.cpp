// The windows as a desktop user meets them: the labelled brightness slider, the flight summary
// as a tool window, the start panel's recent files, the list's width kept, and the status bar
// saying what a command did.
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionSlider>

#include "app/configdialog.h"
#include "app/flightsummarywindow.h"
#include "app/screenfit.h"
#include "app/startpanel.h"
#include "app/statusbar.h"
#include "chart/chartcontroller.h"
#include "chart/tlogchart.h"
#include "common/modal.h"
#include "files/logfile.h"
#include "link/devicelink.h"
#include "mainwindowfixture.h"
#include "sim/demologs.h"
#include "sim/simdevice.h"
#include "support/delay.h"
#include "support/inifile.h"
#include "widgets/ttabcontrol.h"

namespace {

TMeas makeLog(int samples) {
    TMeas log;
    log.SamplePeriod = 1000;
    log.ChartColor = 0x0000FF;
    for (int i = 0; i < samples; ++i) {
        TLogSample s;
        s.Altitude = 300 + (i % 30);
        log.Samples.push_back(s);
    }
    log.BaseAlt = 300;
    log.ViewLast = samples - 1;
    return log;
}

QString withoutMnemonic(QString text) { return text.remove(QLatin1Char('&')); }

/// A point on the slider's groove, fraction 0 at its left end, 1 at its right end.
QPoint onGroove(const QSlider* slider, double fraction) {
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.orientation = slider->orientation();
    opt.minimum = slider->minimum();
    opt.maximum = slider->maximum();
    opt.sliderPosition = opt.sliderValue = slider->value();
    opt.tickPosition = slider->tickPosition();
    opt.tickInterval = slider->tickInterval();
    opt.upsideDown = slider->invertedAppearance();
    opt.subControls = QStyle::SC_All;
    const QRect groove =
        slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, slider);
    return QPoint(groove.left() + int(fraction * (groove.width() - 1)), groove.center().y());
}

class DesktopWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        createWindow();
        window->resize(1000, 700);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QString path(const QString& name) const { return home.path() + QLatin1Char('/') + name; }
};

}  // namespace

// The stored level darkens as it grows; the slider shows it the other way round, labelled.
TEST_F(DesktopWindowTest, TheBrightnessSliderIsLabelledAndBrightensToTheRight) {
    window->AddLog(makeLog(60), QStringLiteral("Log 1"));
    window->ShowCharts();
    window->lbMessurement->setCurrentRow(0);
    window->lbMessurementClick();
    EXPECT_FALSE(window->lbBrightness->isVisibleTo(window.get()));
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(qRgb(100, 100, 100));
    ASSERT_TRUE(photo.save(path("grey.png")));
    prompts.answerFile(path("grey.png"));
    window->Backgroundimage2->trigger();

    QSlider* slider = window->TrackBar1;
    ASSERT_TRUE(slider->isVisible());
    EXPECT_TRUE(window->lbBrightness->isVisible());
    EXPECT_EQ(withoutMnemonic(window->lbBrightness->text()), QStringLiteral("Brightness"));
    EXPECT_EQ(window->lbBrightness->buddy(), slider);
    EXPECT_EQ(slider->value(), 256);
    const int grey = qRed(window->chartGlobal->backImage().pixel(5, 5));

    QTest::keyClick(window.get(), Qt::Key_B, Qt::AltModifier);  // the label's mnemonic
    EXPECT_EQ(QApplication::focusWidget(), slider);
    for (int i = 0; i < 10; ++i) QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(slider->value(), 246);  // brighter: the level went down
    EXPECT_EQ(window->Logs[0].ImageLevel, 246);
    EXPECT_GT(qRed(window->chartGlobal->backImage().pixel(5, 5)), grey);
    // A click right of the handle moves it to the right: brighter again.
    QTest::mouseClick(slider, Qt::LeftButton, {}, onGroove(slider, 0.98));
    EXPECT_LT(slider->value(), 246);
    QTest::mouseClick(slider, Qt::LeftButton, {}, onGroove(slider, 0.02));
    QTest::mouseClick(slider, Qt::LeftButton, {}, onGroove(slider, 0.02));
    EXPECT_GT(slider->value(), 246);  // and left of it, darker

    window->Clearbackgroundimage2->trigger();
    EXPECT_FALSE(slider->isVisible());
    EXPECT_FALSE(window->lbBrightness->isVisible());
}

TEST_F(DesktopWindowTest, TheFlightSummaryIsAToolWindowOfTheMainWindow) {
    window->AddLog(makeLog(60), QStringLiteral("Log 1"));
    window->lbMessurement->setCurrentRow(0);
    window->Flightsummary2->trigger();
    auto* summary = window->findChild<TfrmFlightSummary*>();
    ASSERT_NE(summary, nullptr);
    // A tool window of the main window: the window manager keeps it above its owner.
    EXPECT_EQ(summary->windowType(), Qt::Tool);
    EXPECT_EQ(summary->parentWidget(), window.get());
    QApplication::setActiveWindow(summary);  // as the window manager does for a window asking for it
    ASSERT_TRUE(QTest::qWaitForWindowActive(summary));
    QTest::keyClick(summary, Qt::Key_Escape);
    EXPECT_FALSE(summary->isVisible());
}

TEST_F(DesktopWindowTest, OpenARecentlyStoredFileOffersTheRecentFilesFirst) {
    TStartPanel* panel = window->paStart;
    QLabel* caption = panel->action(1).label;
    // Nothing recent yet: the Open dialog.
    prompts.cancelFile();
    QTest::mouseClick(caption, Qt::LeftButton);
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().last().kind, ScriptedPrompts::Kind::OpenFile);

    LogFileContent content;
    content.logs = {makeLog(40)};
    content.names = {QStringLiteral("Recent")};
    ASSERT_TRUE(SaveLogFile(path("recent.vul"), content, false).isEmpty());
    prompts.answerFile(path("recent.vul"));
    window->miOpenClick(false);
    window.reset();
    SetUp();
    ASSERT_TRUE(window->paStart->isVisible());

    QTest::mouseClick(window->paStart->action(1).label, Qt::LeftButton);
    QMenu* menu = window->pmRecentStart;
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    QStringList items;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) items << withoutMnemonic(a->text());
    EXPECT_EQ(items, (QStringList{path("recent.vul"), QStringLiteral("Open file ...")}));
    menu->actions().first()->trigger();
    menu->hide();
    EXPECT_EQ(window->LogNames(), QStringList{"Recent"});
    EXPECT_TRUE(window->TabControl1->isVisible());
    EXPECT_EQ(prompts.shown().size(), 2);  // no dialog this time
}

TEST_F(DesktopWindowTest, TheListsWidthIsKeptInTheSettings) {
    const int before = window->lbMessurement->width();
    EXPECT_EQ(before, 170);
    // The splitter's handle dragged 60 pixels to the right.
    QWidget* handle = window->splCharts->handle(1);
    const QPoint grip(handle->width() / 2, handle->height() / 2);
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(60, 0)),
                     handle->mapToGlobal(QPointF(grip + QPoint(60, 0))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip + QPoint(60, 0));
    const int dragged = window->lbMessurement->width();
    EXPECT_EQ(dragged, before + 60);
    window->close();
    EXPECT_EQ(IniFile::load(home.settingsFile()).readInt("main", "listwidth", 0), dragged);
    window.reset();
    SetUp();
    EXPECT_EQ(window->lbMessurement->width(), dragged);
}

// A finished command says so in the status bar for a few seconds.
// A size remembered from a larger screen, or a window placed beyond the screen's edge, opens
// inside the screen's available area, frame and all.
TEST(ScreenFit, EveryWindowOpensInsideTheScreen) {
    ScreenFit fit;
    qApp->installEventFilter(&fit);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    {
        TestHome home;
        home.writeSettings("[main]\r\nwidth=" + QByteArray::number(area.width() + 900) +
                           "\r\nheight=" + QByteArray::number(area.height() + 600) + "\r\n");
        VirtualClock clock;
        SimulatedPortProvider ports(clock);
        ScriptedPrompts prompts;
        TfrmMain window(clock, ports, prompts, {});
        window.show();
        // As large as the screen allows (never below the window's own minimum), its frame's
        // corner inside.
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(area.contains(frame.topLeft()));
        EXPECT_LE(window.width(), std::max(area.width(), window.minimumWidth()));
        EXPECT_LE(window.height(), std::max(area.height(), window.minimumHeight()));
        EXPECT_LT(window.width(), area.width() + 900);
    }
    QWidget logbook(nullptr, Qt::Window);
    logbook.resize(area.width() + 200, 560);
    logbook.move(area.right() - 100, area.bottom() - 50);
    logbook.show();
    EXPECT_TRUE(area.contains(logbook.frameGeometry()));
    qApp->removeEventFilter(&fit);
}

TEST(StatusBarMessage, StaysForItsTimeUnlessSomethingElseIsShown) {
    TStatusBar bar;
    bar.showMessage(2, QStringLiteral("Saved to a.vul."), 50);
    EXPECT_EQ(bar.panelText(2), QStringLiteral("Saved to a.vul."));
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.panelText(2).isEmpty(); }, 2000));
    bar.showMessage(2, QStringLiteral("Device restarted."), 50);
    bar.setPanelText(2, QStringLiteral("Time: 1m 0s"));  // the read-out took the panel
    QTest::qWait(120);
    EXPECT_EQ(bar.panelText(2), QStringLiteral("Time: 1m 0s"));
    bar.showMessage(2, QStringLiteral("Device restarted."), 50);
    bar.showMessage(2, QStringLiteral("Device restarted."), 400);  // the same text again: the later time
    QTest::qWait(120);
    EXPECT_EQ(bar.panelText(2), QStringLiteral("Device restarted."));
}

// A message longer than its panel is cut at the panel's edge: the panel's tooltip has it whole.
TEST(StatusBarMessage, ALongMessageIsWholeInTheTooltip) {
    TStatusBar bar;
    const QString longText =
        QStringLiteral("Saved to ") + QString(80, QLatin1Char('x')) + QStringLiteral(".vul.");
    bar.showMessage(2, longText, 50);
    EXPECT_EQ(bar.panel(2)->toolTip(), longText);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar.panelText(2).isEmpty(); }, 2000));
    EXPECT_TRUE(bar.panel(2)->toolTip().isEmpty());
    bar.setPanelText(2, QStringLiteral("Saved to a.vul."));
    EXPECT_TRUE(bar.panel(2)->toolTip().isEmpty());
}

class DeviceFeedbackTest : public DeviceWindowTest {
protected:
    void SetUp() override {
        SimDeviceOptions options;
        options.name = QStringLiteral("VUMA demo");
        options.eraseSilenceMs = 10000;
        startWithDevice(options, MakeDemoLogs(1));
        ASSERT_TRUE(window->Link().DeviceConnected);
    }
};

TEST_F(DeviceFeedbackTest, DeviceCommandsSayWhatTheyDidAndDestructiveOnesDefaultToNo) {
    prompts.answerConfirm(true);
    window->miClear->trigger();
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.shown()[0].refuseIsDefault);  // the erase question: No is the default
    EXPECT_EQ(window->statusPanelText(2), QStringLiteral("Device memory cleared."));

    window->miRestart->trigger();
    EXPECT_EQ(window->statusPanelText(2), QStringLiteral("Device restarted."));

    prompts.answerConfirm(false);
    window->miResetTimer->trigger();
    ASSERT_EQ(prompts.shown().size(), 2);
    EXPECT_TRUE(prompts.shown()[1].refuseIsDefault);
    EXPECT_EQ(prompts.shown()[1].text,
              QStringLiteral("Do you really want to set the device's total up time to zero?"));
    EXPECT_EQ(device->receivedLines().count(QStringLiteral("csv r")), 0);  // refused: nothing sent
    prompts.answerConfirm(true);
    window->miResetTimer->trigger();
    EXPECT_EQ(device->receivedLines().count(QStringLiteral("csv r")), 1);

    WhenModal<TfrmConfig>([](TfrmConfig* d) { d->Button2->click(); });
    window->miConf->trigger();
    EXPECT_EQ(window->statusPanelText(2), QStringLiteral("Configuration written and verified."));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(';').toStdString();
}

TEST_F(DesktopWindowTest, SavingAPictureSaysWhere) {
    window->AddLog(makeLog(60), QStringLiteral("Log 1"));
    window->lbMessurement->setCurrentRow(0);
    window->lbMessurementClick();
    prompts.answerFile(path("chart.png"));
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo::exists(path("chart.png")));
    EXPECT_EQ(window->statusPanelText(2), QStringLiteral("Picture saved to chart.png."));
}
