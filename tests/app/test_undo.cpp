// Undo and redo in the window: the Edit menu and the keys take back the edits of the list, the
// views follow, and the caption's "*" comes and goes with the saved state.
#include <QApplication>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>
#include <QWheelEvent>
#include <functional>

#include "app/referencedialog.h"
#include "chart/chartcontroller.h"
#include "chart/chartreadout.h"
#include "chart/tlogchart.h"
#include "common/modal.h"
#include "files/logfile.h"
#include "mainwindowfixture.h"
#include "widgets/tcolorlistbox.h"

namespace {

// Builds a log whose altitude climbs by one per sample from the given start, so makeLog(100, 500)
// holds samples 0 to 99 at 500 to 599 m with BaseAlt 500.
TMeas makeLog(int samples, double from) {
    TMeas log;
    log.SamplePeriod = 1000;
    log.ChartColor = 0x0000FF;
    for (int i = 0; i < samples; ++i) {
        TLogSample s;
        s.SampleNo = i;
        s.Altitude = from + i;
        log.Samples.push_back(s);
    }
    log.BaseAlt = from;
    return log;
}

// Drops every '&', so an action text such as "&Undo" compares equal to "Undo".
QString withoutMnemonic(QString text) { return text.remove(QLatin1Char('&')); }

// The window must be shown and active before each test, because the key clicks below go to the
// active window.
class UndoTest : public MainWindowTest {
protected:
    void SetUp() override {
        createWindow();
        window->resize(1000, 700);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The loop in the first test asserts LogsChanged() is false before its first edit, so this
        // load of two logs from day.vul must count as the saved state.
        window->ReplaceLogs({makeLog(100, 500), makeLog(50, 800)},
                            {QStringLiteral("Log 1"), QStringLiteral("Log 2")}, {},
                            home.path() + QStringLiteral("/day.vul"), LogDocument::Origin::File, QString());
        window->ShowCharts();
    }
    // Ctrl+Z sent to the window itself, not to a child widget, so the window's shortcut handles
    // it.
    void undoKey() { QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier); }
    void redoKey() { QTest::keyClick(window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
};

}  // namespace

// Each edit, taken back through the Edit menu or Ctrl+Z and done again with Ctrl+Shift+Z (or
// Ctrl+Y): the list, the chart and the caption show each state.
TEST_F(UndoTest, EditsAreUndoneAndRedoneFromTheMenuAndTheKeys) {
    // done() must be true after the edit and false after the undo; the loop checks it in both
    // directions.
    struct Case {
        const char* what;
        std::function<void()> edit;
        const char* undoText;
        std::function<bool()> done;  // the edit shows in the window
    };
    const Case cases[] = {
        {"rename",
         [&] {
             // F2 on the current row opens the inline editor, which then holds the focus and is
             // fetched through focusWidget().
             window->lbMessurement->setCurrentRow(0);
             window->lbMessurement->setFocus();
             QTest::keyClick(window->lbMessurement, Qt::Key_F2);
             auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
             ASSERT_NE(editor, nullptr);
             editor->selectAll();
             QTest::keyClicks(editor, QStringLiteral("Grappa"));
             QTest::keyClick(editor, Qt::Key_Return);
             // The list takes the typed name only after the editor's queued events are processed.
             QApplication::processEvents();
         },
         "Undo Rename Log 1", [&] { return window->lbMessurement->itemText(0) == QLatin1String("Grappa"); }},
        {"delete with its key",
         [&] {
             // Deleting Log 2 leaves one entry, which is what this case's done() checks.
             clickLog(1);
             window->lbMessurement->setFocus();
             QTest::keyClick(window->lbMessurement, Qt::Key_Delete);
         },
         "Undo Delete Log 2", [&] { return window->lbMessurement->count() == 1; }},
        {"split",
         [&] {
             clickLog(0);
             // The split line is added to the readout before Split is triggered; done() also
             // requires no split lines left afterwards.
             window->Readout().AddSplitLine(40);
             window->Splitlog1->trigger();
         },
         "Undo Split Log 1",
         [&] { return window->lbMessurement->count() == 4 && window->Readout().SplitPositions().empty(); }},
        {"chart colour",
         [&] {
             clickLog(0);
             // The colour answer is queued before the trigger, because the scripted prompt
             // consumes it when the action asks for a colour.
             prompts.answerColor(0x00FF00);
             window->Chagnechartcolor2->trigger();
         },
         "Undo Chart color of Log 1",
         [&] {
             return window->lbMessurement->itemColor(0) == 0x00FF00u &&
                    window->chartGlobal->series(TLogChart::Series1).color() == QColor(0, 255, 0);
         }},
        {"reference",
         [&] {
             clickLog(0);
             // The handler is registered before the trigger, since the trigger opens the dialog
             // modally and returns only once it closes.
             WhenModal<TfrmAltitudeReference>([](TfrmAltitudeReference* d) {
                 d->edValue->setValue(1000);
                 d->btnOk->click();
             });
             window->miSetAltitude->trigger();
         },
         "Undo Set altitude of Log 1",
         [&] { return window->chartGlobal->title() == QLatin1String("Altitude [m]"); }},
    };
    // Every case must end where it started, with the edit undone at the end of the loop, so that
    // the checks at the top of the next case hold.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(window->LogsChanged());
        // With the history at its saved point there is nothing left to undo, so the item is
        // disabled.
        EXPECT_FALSE(window->miUndo->isEnabled());
        c.edit();
        window->activateWindow();  // back from a dialog: the keys go to the window
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(c.done());
        EXPECT_EQ(withoutMnemonic(window->miUndo->text()), QString::fromLatin1(c.undoText));
        EXPECT_TRUE(window->Caption().endsWith(QStringLiteral("[day.vul*]")))
            << window->Caption().toStdString();

        window->miUndo->trigger();
        EXPECT_FALSE(c.done());
        EXPECT_FALSE(window->LogsChanged());
        EXPECT_TRUE(window->Caption().endsWith(QStringLiteral("[day.vul]")))
            << window->Caption().toStdString();
        // Undoing a delete or a split must restore the list entries together with the logs they
        // show.
        EXPECT_EQ(window->lbMessurement->count(), window->Logs.size());

        // All three redo and undo paths are exercised in turn: Ctrl+Shift+Z, then Ctrl+Z, then
        // Ctrl+Y.
        redoKey();
        EXPECT_TRUE(c.done());
        EXPECT_TRUE(window->Caption().endsWith(QStringLiteral("[day.vul*]")));
        undoKey();
        EXPECT_FALSE(c.done());
        QTest::keyClick(window.get(), Qt::Key_Y, Qt::ControlModifier);
        EXPECT_TRUE(c.done());
        window->miUndo->trigger();
        EXPECT_FALSE(window->LogsChanged());
    }
}

// Typing in the notes is a step too: Ctrl+Z in the notes takes back the typing.
TEST_F(UndoTest, TypingInTheNotesIsOneStep) {
    window->PageControl1->setCurrentIndex(1);
    window->edNotes->setFocus();
    // All sixteen typed characters form one history step named "Notes", so a single Ctrl+Z clears
    // them.
    QTest::keyClicks(window->edNotes, QStringLiteral("Thermals at noon"));
    EXPECT_TRUE(window->LogsChanged());
    EXPECT_EQ(withoutMnemonic(window->miUndo->text()), QStringLiteral("Undo Notes"));
    // The key goes to the notes editor, and the step is still taken back while the notes have the
    // focus.
    QTest::keyClick(window->edNotes, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window->edNotes->toPlainText(), QString());
    EXPECT_FALSE(window->LogsChanged());
    QTest::keyClick(window->edNotes, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->edNotes->toPlainText(), QStringLiteral("Thermals at noon"));
}

// A save is the new saved state and keeps the history; opening a file starts a new one.
TEST_F(UndoTest, TheHistorySurvivesASaveAndAnOpenStartsANewOne) {
    // The rename goes straight to the document, not through the list, and still becomes an undo
    // step.
    window->Document.rename(0, QStringLiteral("Grappa"));
    // The save makes the renamed state the saved one without clearing the history, so Undo stays
    // enabled.
    ASSERT_TRUE(window->SaveLogFileAs(home.path() + QStringLiteral("/day.vul"), 1));
    EXPECT_FALSE(window->LogsChanged());
    EXPECT_TRUE(window->miUndo->isEnabled());
    window->miUndo->trigger();
    EXPECT_EQ(window->LogNames().first(), QStringLiteral("Log 1"));
    EXPECT_TRUE(window->LogsChanged());  // no longer what the file holds
    window->miRedo->trigger();
    EXPECT_FALSE(window->LogsChanged());

    // Opening the file clears the history, and the file holds the renamed log from the save.
    ASSERT_TRUE(window->OpenLogFile(home.path() + QStringLiteral("/day.vul"), false));
    EXPECT_FALSE(window->miUndo->isEnabled());
    EXPECT_EQ(window->LogNames().first(), QStringLiteral("Grappa"));
}

// The Edit menu sits beside File with its two items.
TEST_F(UndoTest, TheEditMenuHoldsUndoAndRedo) {
    QStringList titles;
    for (QAction* a : window->menuBar()->actions()) titles << withoutMnemonic(a->text());
    // Only the first two menu titles are compared, so File must come first and Edit second.
    EXPECT_EQ(titles.mid(0, 2), (QStringList{"File", "Edit"}));
    EXPECT_EQ(window->miEdit->actions(), (QList<QAction*>{window->miUndo, window->miRedo}));
    EXPECT_EQ(withoutMnemonic(window->miUndo->text()), QStringLiteral("Undo"));
    EXPECT_FALSE(window->miRedo->isEnabled());
}

// A file dropped on the window: a log file opens after the question about unsaved changes; a
// picture dropped on the chart becomes the shown log's background, and that is a step to undo.
TEST_F(UndoTest, DroppedFilesOpenOrBecomeTheBackground) {
    // The enter event must be accepted before the drop is sent; both go to the window at window
    // coordinates.
    const auto drop = [&](const QString& path, QPoint at) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        EXPECT_TRUE(enter.isAccepted()) << path.toStdString();
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
    };
    clickLog(0);
    const QString photo = home.path() + QStringLiteral("/alps.png");
    QImage image(32, 24, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(photo));
    // The chart's centre is mapped into window coordinates so that the drop lands on the chart and
    // the picture becomes the background.
    drop(photo, window->chartGlobal->mapTo(window.get(), window->chartGlobal->rect().center()));
    EXPECT_EQ(window->Logs[0].ImageFile, photo);
    EXPECT_FALSE(window->chartGlobal->backImage().isNull());
    EXPECT_EQ(withoutMnemonic(window->miUndo->text()), QStringLiteral("Undo Background image of Log 1"));

    LogFileContent other;
    other.logs.append(makeLog(30, 200));
    other.names << QStringLiteral("Other");
    const QString file = home.path() + QStringLiteral("/other.vul");
    // An empty message from SaveLogFile means the file was written.
    ASSERT_TRUE(SaveLogFile(file, other, false).isEmpty());
    prompts.answerSaveChanges(SaveChangesAnswer::Discard);  // the picture is a change
    drop(file, QPoint(20, 200));
    // The question names the current file, day.vul, and not the dropped one.
    EXPECT_EQ(prompts.saveQuestions(), QStringList{"Save changes to day.vul?"});
    EXPECT_EQ(window->LogNames(), QStringList{"Other"});
    EXPECT_EQ(window->FileName, file);
}

// The wheel over the chart zooms around the moment under the mouse; "+", "-" and "0" zoom from
// the keyboard and show the whole log.
TEST_F(UndoTest, TheWheelAndTheKeysZoomTheChart) {
    clickLog(0);
    TLogChart* chart = window->chartGlobal;
    const QRect plot = chart->plotRect();
    // The point lies a third of the way across the plot, off centre, so keeping the value under
    // the mouse differs from zooming around the middle.
    const QPoint at(plot.left() + plot.width() / 3, plot.center().y());
    const double under = chart->xValueAt(at.x());
    QWheelEvent wheel(QPointF(at), QPointF(chart->mapToGlobal(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(chart, &wheel);
    // One wheel notch of 120 narrows the 0 to 99 span by a factor of 0.8, from 99 to 79.2.
    EXPECT_NEAR(chart->bottomAxis().maximum() - chart->bottomAxis().minimum(), 99 * 0.8, 1e-6);
    // The x value under the mouse may shift by less than half a sample.
    EXPECT_NEAR(chart->xValueAt(at.x()), under, 0.5);
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Plus);
    // "+" applies 0.8 again: 79.2 times 0.8 is 63.36, which is 99 times 0.64.
    EXPECT_NEAR(chart->bottomAxis().maximum() - chart->bottomAxis().minimum(), 99 * 0.64, 1e-6);
    QTest::keyClick(chart, Qt::Key_Minus);
    // "-" reverses one zoom step, back to 79.2.
    EXPECT_NEAR(chart->bottomAxis().maximum() - chart->bottomAxis().minimum(), 99 * 0.8, 1e-6);
    // While zoomed in, the scroll bar is enabled so the rest of the log can be reached.
    EXPECT_TRUE(window->ScrollBar1->isEnabled());
    // Ctrl+0 shows the whole log again, starting at sample 0 and reaching at least sample 99.
    QTest::keyClick(chart, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(chart->bottomAxis().minimum(), 0.0);
    EXPECT_GE(chart->bottomAxis().maximum(), 99.0);
}
