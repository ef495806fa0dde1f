// The "Log" menu and the list's pop-up: delete, split, clear split lines, colours, background
// image with its slider, and "Save picture ...".
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <functional>

#include "app/statusbar.h"
#include "chart/chartcontroller.h"
#include "chart/chartreadout.h"
#include "chart/pictureexport.h"
#include "chart/tlogchart.h"
#include "mainwindowfixture.h"

namespace {

TMeas makeLog(int samples, TColor color = 0x0000FF) {
    TMeas log;
    log.SamplePeriod = 1000;
    log.ChartColor = color;
    for (int i = 0; i < samples; ++i) {
        TLogSample s;
        s.SampleNo = i;
        s.Altitude = 200 + (i % 40);
        log.Samples.push_back(s);
    }
    log.BaseAlt = 200;
    return log;
}

class LogEditingTest : public MainWindowTest {
protected:
    void SetUp() override {
        createWindow();
        window->resize(900, 600);
        window->ShowCharts();
    }
    void addLogs(std::initializer_list<int> sizes) {
        int n = int(window->Logs.size());
        for (int samples : sizes) window->AddLog(makeLog(samples), QStringLiteral("Log %1").arg(++n));
    }
    QString path(const QString& name) const { return home.path() + QLatin1Char('/') + name; }
    TLogChart* chart() const { return window->chartGlobal; }
    QString writePhoto(const QString& name, QRgb color) const {
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(color);
        EXPECT_TRUE(photo.save(path(name)));
        return path(name);
    }
};

}  // namespace

TEST_F(LogEditingTest, DeleteSelectsTheFollowingLogOrTheFirst) {
    addLogs({30, 40, 50});
    clickLog(2);
    window->Deletelog2->trigger();  // the last of three: the first is selected and drawn
    EXPECT_EQ(window->LogNames(), QStringList({"Log 1", "Log 2"}));
    EXPECT_EQ(window->Logs.size(), 2);
    EXPECT_EQ(window->lbMessurement->currentRow(), 0);
    EXPECT_EQ(window->Chart().ShownLog, 0);
    EXPECT_EQ(chart()->series(TLogChart::Series1).count(), 30);

    addLogs({60});
    clickLog(1);
    window->Readout().AddSplitLine(10);
    window->Deletelog1->trigger();  // the middle one: the one that followed is selected
    EXPECT_EQ(window->LogNames(), QStringList({"Log 1", "Log 3"}));
    EXPECT_EQ(window->lbMessurement->currentRow(), 1);
    EXPECT_EQ(chart()->series(TLogChart::Series1).count(), 60);
    EXPECT_TRUE(window->Readout().SplitPositions().empty());
}

TEST_F(LogEditingTest, DeletingTheOnlyLogLeavesAnEmptyChart) {
    addLogs({30});
    clickLog(0);
    QTest::keyClick(window->lbMessurement, Qt::Key_Delete);
    EXPECT_EQ(window->lbMessurement->count(), 0);
    EXPECT_TRUE(window->Logs.isEmpty());
    EXPECT_EQ(window->Chart().ShownLog, -1);
    for (int s : {TLogChart::Series1, TLogChart::Series4, TLogChart::Series3, TLogChart::Series2})
        EXPECT_EQ(chart()->series(s).count(), 0) << s;
    EXPECT_EQ(chart()->bottomAxis().minimum(), 0);
    EXPECT_EQ(chart()->bottomAxis().maximum(), 10);
    EXPECT_EQ(chart()->leftAxis().minimum(), 0);
    EXPECT_EQ(chart()->leftAxis().maximum(), 100);
    EXPECT_EQ(chart()->rightAxis().minimum(), -1);
    EXPECT_EQ(chart()->rightAxis().maximum(), 1);
    window->Deletelog2->trigger();  // nothing left: nothing happens
    EXPECT_EQ(window->lbMessurement->count(), 0);
}

// Taking back the zoom of the deleted log must not reset the saved view of the log drawn next.
TEST_F(LogEditingTest, DeletingKeepsTheLockedViewOfTheNextLog) {
    addLogs({300, 300});
    window->Logs[1].LockZoom = 1;
    window->Logs[1].ViewFirst = 100;
    window->Logs[1].ViewLast = 160;
    window->Logs[1].ZoomLevel = 1;
    clickLog(0);
    window->Deletelog2->trigger();
    EXPECT_EQ(window->Logs[0].ViewFirst, 100);
    EXPECT_EQ(chart()->bottomAxis().minimum(), 100);
    EXPECT_EQ(chart()->bottomAxis().maximum(), 160);
}

TEST_F(LogEditingTest, SplitInsertsThePiecesAfterTheLog) {
    addLogs({1000, 20});
    window->lbMessurement->setItemColor(0, 0x00FF00);
    window->Logs[0].ChartColor = 0x00FF00;
    clickLog(0);
    window->Readout().AddSplitLine(700);
    window->Readout().AddSplitLine(300);
    window->Splitlog1->trigger();
    EXPECT_EQ(window->LogNames(), QStringList({"Log 1", "a - Log 1", "b - Log 1", "c - Log 1", "Log 2"}));
    ASSERT_EQ(window->Logs.size(), 5);
    EXPECT_EQ(window->Logs[1].Samples.size(), 301u);
    EXPECT_EQ(window->Logs[2].Samples.front().SampleNo, 300);
    EXPECT_EQ(window->Logs[2].Samples.back().SampleNo, 700);
    EXPECT_EQ(window->Logs[3].Samples.size(), 300u);
    EXPECT_EQ(window->Logs[0].Samples.size(), 1000u);  // the source stays
    EXPECT_EQ(window->lbMessurement->itemColor(3), 0x00FF00u);
    EXPECT_EQ(window->lbMessurement->currentRow(), 0);
    EXPECT_TRUE(window->Readout().SplitPositions().empty());

    window->miSplit->trigger();  // no lines: one copy of the whole log
    EXPECT_EQ(window->LogNames().value(1), "a - Log 1");
    EXPECT_EQ(window->Logs[1].Samples.size(), 1000u);
}

TEST_F(LogEditingTest, SplitLinesGoWithClearAListClickAndAnOpenedFile) {
    addLogs({100, 100});
    clickLog(0);
    window->Readout().AddSplitLine(20);
    window->Clearsplitlines2->trigger();
    EXPECT_TRUE(window->Readout().SplitPositions().empty());

    window->Readout().AddSplitLine(20);
    clickLog(1, Qt::RightButton);  // a right click keeps them
    EXPECT_EQ(window->Readout().SplitPositions().size(), 1u);

    ASSERT_TRUE(window->SaveLogFileAs(path("two.vul"), 1));
    ASSERT_TRUE(window->OpenLogFile(path("two.vul"), false));
    EXPECT_TRUE(window->Readout().SplitPositions().empty());
}

TEST_F(LogEditingTest, ColourDialogsRecolourTheCurveAndTheBackground) {
    addLogs({50});
    clickLog(0);
    prompts.answerColor(0x00FF00);
    window->Chagnechartcolor1->trigger();
    EXPECT_EQ(prompts.shown().last().text, "Chart color");
    EXPECT_EQ(window->Logs[0].ChartColor, 0x00FF00u);
    EXPECT_EQ(window->lbMessurement->itemColor(0), 0x00FF00u);
    EXPECT_EQ(chart()->series(TLogChart::Series1).color(), QColor(0, 255, 0));

    prompts.answerColor(0xFFFFFF);
    window->Changechartbackgroundcolor2->trigger();
    EXPECT_EQ(prompts.shown().last().text, "Backgroud color");
    EXPECT_EQ(window->Logs[0].BackColor, 0xFFFFFFu);
    EXPECT_EQ(chart()->chartColor(), QColor(Qt::white));
    EXPECT_EQ(chart()->leftAxis().labelColor(), QColor(0x60, 0x60, 0x60));
    EXPECT_EQ(chart()->series(TLogChart::Series6).color(), QColor(Qt::black));

    prompts.cancelFile();  // the dialog cancelled: nothing changes
    window->Chagnechartcolor2->trigger();
    EXPECT_EQ(window->Logs[0].ChartColor, 0x00FF00u);
}

TEST_F(LogEditingTest, BackgroundImageWithItsSliderPerLog) {
    addLogs({50, 50});
    const QString first = writePhoto("first.png", qRgb(100, 100, 100));
    clickLog(0);
    window->Logs[0].ImageLevel = 300;  // a level left from before: choosing a picture resets it
    prompts.answerFile(first);
    window->Backgroundimage2->trigger();
    EXPECT_EQ(window->Logs[0].ImageFile, first);
    EXPECT_EQ(window->Logs[0].ImageLevel, 256);
    EXPECT_TRUE(window->TrackBar1->isVisibleTo(window.get()));
    EXPECT_EQ(window->TrackBar1->value(), 256);
    EXPECT_EQ(chart()->backImage().pixel(0, 0), qRgb(100, 100, 100));

    window->TrackBar1->setValue(321);
    EXPECT_EQ(window->Logs[0].ImageLevel, 321);
    EXPECT_EQ(chart()->backImage().pixel(0, 0), qRgb(35, 35, 35));
    EXPECT_EQ(chart()->leftAxis().labelColor(), QColor(0x80, 0x80, 0x80));
    EXPECT_TRUE(chart()->leftAxis().labelBold());
    window->TrackBar1->setValue(320);
    EXPECT_EQ(chart()->leftAxis().labelColor(), QColor(Qt::black));

    // Each log brings its own picture and level; drawing one never writes into another.
    const QString second = writePhoto("second.png", qRgb(200, 0, 0));
    window->Logs[1].ImageFile = second;
    window->Logs[1].ImageLevel = 200;
    clickLog(1);
    EXPECT_EQ(window->TrackBar1->value(), 200);
    EXPECT_EQ(chart()->backImage().pixel(0, 0), qRgb(255, 56, 56));
    clickLog(0);
    EXPECT_EQ(window->Logs[0].ImageLevel, 320);
    EXPECT_EQ(window->Logs[1].ImageLevel, 200);

    window->Clearbackgroundimage1->trigger();
    EXPECT_TRUE(window->Logs[0].ImageFile.isEmpty());
    EXPECT_TRUE(chart()->backImage().isNull());
    EXPECT_FALSE(window->TrackBar1->isVisibleTo(window.get()));
}

TEST_F(LogEditingTest, AnUnreadablePictureIsToldAndTheLogStillDrawn) {
    addLogs({50, 70});
    const QString broken = path("broken.png");
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no picture");
    }
    window->Logs[1].ImageFile = broken;
    window->Logs[1].ImageLevel = 256;
    clickLog(1);
    EXPECT_EQ(chart()->series(TLogChart::Series1).count(), 70);
    EXPECT_TRUE(chart()->backImage().isNull());
    EXPECT_FALSE(window->TrackBar1->isVisibleTo(window.get()));
    EXPECT_EQ(window->Logs[1].ImageFile, broken);  // kept: the file may be repaired
    EXPECT_TRUE(window->statusPanelText(2).startsWith("Background image not shown: "))
        << window->statusPanelText(2).toStdString();
    EXPECT_EQ(chart()->leftAxis().labelColor(), QColor(0x80, 0x80, 0x80));  // the colour rule applies

    prompts.answerFile(broken);
    window->Backgroundimage1->trigger();  // chosen by hand: told in a box as well
    ASSERT_EQ(prompts.messages().size(), 1);
}

// A log file keeps the picture's path in 200 single-byte characters; a path that does not fit
// is refused, never cut or garbled.
TEST_F(LogEditingTest, PicturePathsALogFileCannotKeepAreRefused) {
    addLogs({50});
    clickLog(0);
    const QString longPath = QStringLiteral("/") + QString(200, QLatin1Char('p')) + QStringLiteral(".png");
    prompts.answerFile(longPath);
    window->Backgroundimage1->trigger();
    const QString cyrillic = path(QString::fromUtf8("\u0444\u043e\u0442\u043e.png"));  // "фото"
    prompts.answerFile(cyrillic);
    window->Backgroundimage1->trigger();
    EXPECT_TRUE(window->Logs[0].ImageFile.isEmpty());
    ASSERT_EQ(prompts.messages().size(), 2);
    EXPECT_TRUE(prompts.messages()[0].contains("200 characters"));
    // Central European letters fit the log file's code page.
    const QString czech = writePhoto(QString::fromUtf8("\u017elut\u00fd.png"), qRgb(1, 2, 3));  // "žlutý"
    prompts.answerFile(czech);
    window->Backgroundimage1->trigger();
    EXPECT_EQ(window->Logs[0].ImageFile, czech);
}

TEST_F(LogEditingTest, SavePictureWritesTheFormatTheNameAsksFor) {
    addLogs({500});
    clickLog(0);
    prompts.answerFile(path("CHART.PNG"));
    window->btnSavePicture->click();
    const FileDialogRequest& request = prompts.shown().last().request;
    EXPECT_EQ(request.fileName, "chart.png");
    EXPECT_EQ(request.defaultExtension, "png");
    EXPECT_TRUE(request.filter.startsWith(
        "Portable Network Graphics (*.png)|*.png|Graphics Interchange Format (*.gif)|*.gif|JPEG "
        "(*.jpg)|*.jpg|"
        "Bitmap Image File (*.bmp)|*.bmp|Windows Metafile (*.wmf)|*.wmf|Enhanced Metafile (*.emf)|*.emf"));
    ASSERT_TRUE(request.nameForFilter);
    EXPECT_EQ(request.nameForFilter(5, "flight.png"), "flight.wmf");
    EXPECT_EQ(request.nameForFilter(3, "flight"), "flight.jpg");
    const QImage saved(path("CHART.PNG"), "PNG");
    EXPECT_EQ(saved.size(), chart()->size());

    prompts.answerFile(path("chart.txt"));
    window->Savecurrentgraphs1->trigger();
    EXPECT_FALSE(QFileInfo::exists(path("chart.txt")));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(prompts.messages()[0], UnknownPictureExtensionText());
    // No scratch bitmap was left in the temporary folder.
    EXPECT_TRUE(QDir(QDir::tempPath()).entryList({"chart*"}, QDir::Files).isEmpty());
}

// "Clear image", or a chosen picture that cannot be decoded, leaves the chart in the look of the
// log's background colour at once, not only at the next redraw.
TEST_F(LogEditingTest, WithoutItsPictureALightChartKeepsReadableTextsAndSplitLines) {
    addLogs({50});
    const QString broken = path("broken.png");
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no picture");
    }
    const std::function<void()> removals[] = {
        [&] { window->Clearbackgroundimage2->trigger(); },
        [&] {
            prompts.answerFile(broken);
            window->Backgroundimage1->trigger();
        },
    };
    for (const auto& remove : removals) {
        window->Logs[0].BackColor = 0xFFFFFF;
        window->Logs[0].ImageFile = writePhoto("photo.png", qRgb(90, 90, 90));
        clickLog(0);
        window->Chart().DrawLog(false);
        ASSERT_FALSE(chart()->backImage().isNull());
        remove();
        EXPECT_TRUE(chart()->backImage().isNull());
        EXPECT_EQ(chart()->leftAxis().labelColor(), QColor(0x60, 0x60, 0x60));
        EXPECT_EQ(chart()->series(TLogChart::Series6).color(), QColor(Qt::black));
        EXPECT_FALSE(window->TrackBar1->isVisibleTo(window.get()));
    }
    EXPECT_EQ(prompts.messages().size(), 1);  // the undecodable picture was told
}

TEST_F(LogEditingTest, DeletingTheLastLogTakesItsPictureAndSliderAlong) {
    addLogs({50});
    window->Logs[0].ImageFile = writePhoto("photo.png", qRgb(90, 90, 90));
    clickLog(0);
    window->Chart().DrawLog(false);
    ASSERT_FALSE(chart()->backImage().isNull());
    ASSERT_TRUE(window->TrackBar1->isVisibleTo(window.get()));
    window->Deletelog1->trigger();
    EXPECT_TRUE(chart()->backImage().isNull());
    EXPECT_FALSE(window->TrackBar1->isVisibleTo(window.get()));
}

// A log file keeps names in Windows-1250: a name it cannot hold is refused where it is typed,
// with the reason, instead of coming back as "?" after saving.
TEST_F(LogEditingTest, RenamingRefusesANameTheLogFileCannotHold) {
    addLogs({30});
    clickLog(0);
    auto rename = [&](const QString& name) {
        QTest::keyClick(window->lbMessurement, Qt::Key_F2);
        auto* editor = window->lbMessurement->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        // Typed key by key; QTest's own typing knows only the keys of a Latin keyboard.
        for (const QChar c : name) QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), {});
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();  // the view commits the editor's text from its event queue
        QApplication::processEvents();  // and the refusal is told after the editor has closed
    };
    rename(QString::fromUtf8("\u041f\u043e\u043b\u0451\u0442 \u2708"));  // "Полёт ✈"
    EXPECT_EQ(window->LogNames(), QStringList{QStringLiteral("Log 1")});
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(
        prompts.messages().first().contains(QString::fromUtf8("\"\u041f\u043e\u043b\u0451\u0442\u2708\"")))
        << prompts.messages().first().toStdString();

    rename(QString::fromUtf8("P\u0159elet \u017dilina"));  // "Přelet Žilina": the code page holds it
    EXPECT_EQ(window->LogNames(), QStringList{QString::fromUtf8("P\u0159elet \u017dilina")});
    EXPECT_EQ(prompts.messages().size(), 1);
}
