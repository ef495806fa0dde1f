/*
 * Drives the main window's file commands (Save As, Save, Open, Append and the recent-file menu)
 * end to end through the fixture's prompts, which answer each file dialog with a path and filter
 * index and record the dialogs and messages shown. Each test starts from a window holding two
 * generated logs and notes. It then checks the files on disk, the window's file name, title and
 * recent slots, and what a reopened window shows. Each answer from prompts.answerFile or
 * answerConfirm must be queued before the command it answers. Files are read back through
 * LoadStringFromFile and LoadLogFile, so the disk content is checked apart from the window.
 */
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

#include "app/settingsdialog.h"
#include "app/startpanel.h"
#include "app/statusbar.h"
#include "common/modal.h"
#include "files/fileerrors.h"
#include "files/fileformat.h"
#include "files/logfile.h"
#include "mainwindowfixture.h"
#include "model/altitudereference.h"
#include "model/logpalette.h"
#include "support/inifile.h"
#include "support/textfiles.h"
#include "widgets/tcolorlistbox.h"
#include "widgets/ttabcontrol.h"

namespace {

// Builds a log whose altitudes climb 1.5 per sample from base. For example, makeLog(30, 400) gives
// 400, 401.5 … 443.5 at index 29.
TMeas makeLog(int samples, double base, qint32 period = 1000) {
    TMeas log;
    log.SamplePeriod = period;
    for (int i = 0; i < samples; ++i) {
        TLogSample s;
        s.Altitude = base + i * 1.5;
        log.Samples.push_back(s);
    }
    log.ViewLast = samples - 1;
    return log;
}

}  // namespace

class FileCommandsTest : public MainWindowTest {
protected:
    // The two logs differ in length, base, period and colour, so a mix-up between them after a
    // round trip shows in single checks: 30 samples from 400 every 1000, and 8 samples from 1200
    // every 2000. The notes hold a line break so its survival is checked too.
    void SetUp() override {
        createWindow();
        TMeas first = makeLog(30, 400);
        first.ChartColor = LogPalette(0);
        TMeas second = makeLog(8, 1200, 2000);
        second.ChartColor = LogPalette(1);
        window->AddLog(first, QStringLiteral("Log 1"));
        window->AddLog(second, QStringLiteral("Ridge soaring"));
        window->edNotes->setPlainText(QStringLiteral("Windy day\nLanded at 14:05"));
    }
    QString path(const QString& name) const { return home.path() + QLatin1Char('/') + name; }
};

TEST_F(FileCommandsTest, SaveAsThenOpenRestoresLogsNamesAndNotes) {
    // The .vul extension makes this a log-file save, so FileName, the title and recent slot 0 all
    // follow the chosen path.
    prompts.answerFile(path("flight.vul"), 1);
    window->miSaveAsClick();
    ASSERT_TRUE(QFileInfo::exists(path("flight.vul")));
    EXPECT_EQ(window->FileName, path("flight.vul"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Altitude Logger - [flight.vul]"));
    EXPECT_EQ(window->RecentFileSlots.slot(0), path("flight.vul"));
    // The proposed name for a window without a file: the time and " fly.vul".
    const auto& request = prompts.shown().last().request;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d fly\\.vul$"))
                    .match(request.fileName)
                    .hasMatch())
        << request.fileName.toStdString();
    // Destroying the window and building a fresh one makes the open below start empty, so
    // everything checked must have come from the file.
    window.reset();

    createWindow();
    prompts.answerFile(path("flight.vul"));
    window->miOpenClick(false);
    ASSERT_EQ(window->Logs.size(), 2);
    EXPECT_EQ(window->LogNames(), (QStringList{"Log 1", "Ridge soaring"}));
    EXPECT_EQ(window->Logs[1].SamplePeriod, 2000);
    EXPECT_EQ(window->Logs[1].Samples.size(), 8u);
    // 400 + 29 × 1.5 = 443.5 is the last sample of the first log, so no samples were lost.
    EXPECT_DOUBLE_EQ(window->Logs[0].Samples[29].Altitude, 400 + 29 * 1.5);
    EXPECT_EQ(window->edNotes->toPlainText(), QStringLiteral("Windy day\nLanded at 14:05"));
    // After opening, the first log is selected and the second keeps its saved colour.
    EXPECT_EQ(window->lbMessurement->currentRow(), 0);
    EXPECT_EQ(window->lbMessurement->itemColor(1), LogPalette(1));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Altitude Logger - [flight.vul]"));
}

TEST_F(FileCommandsTest, SaveKeepsTheCompressedFormAndSaveAsProposesVul) {
    // A .vuc name stores the compressed form, whose content starts with the tag "Vuc".
    prompts.answerFile(path("a.vuc"), 2);
    window->miSaveAsClick();
    const QByteArray first = *LoadStringFromFile(path("a.vuc"));
    EXPECT_TRUE(first.startsWith("Vuc"));
    window->miSaveClick();  // no dialog: the same file, compressed again
    EXPECT_TRUE(LoadStringFromFile(path("a.vuc"))->startsWith("Vuc"));
    // Save As on a compressed file proposes the same base name with .vul, as the cancelled
    // dialog's request shows.
    prompts.cancelFile();
    window->miSaveAsClick();
    EXPECT_EQ(prompts.shown().last().request.fileName, path("a.vul"));
}

TEST_F(FileCommandsTest, TheTypedExtensionDecidesTheExportAndLeavesTheFileAlone) {
    // The typed .xml wins over filter index 1, the index used for log saves elsewhere here. An
    // export does not become the window's file, so FileName and recent slot 0 stay empty.
    prompts.answerFile(path("flight.xml"), 1);
    window->miSaveAsClick();
    EXPECT_TRUE(LoadStringFromFile(path("flight.xml"))->startsWith("<?xml"));
    EXPECT_TRUE(window->FileName.isEmpty());
    EXPECT_TRUE(window->RecentFileSlots.slot(0).isEmpty());

    // Only the selected log is exported. The CSV has one CRLF-ended line for each of the second
    // log's 8 samples, and it starts with time 0 and that log's base, 1200.
    window->lbMessurement->setCurrentRow(1);
    prompts.answerFile(path("ridge.csv"), 3);
    window->miSaveAsClick();
    const QByteArray csv = *LoadStringFromFile(path("ridge.csv"));
    EXPECT_EQ(csv.count("\r\n"), 8);
    EXPECT_TRUE(csv.startsWith("0,1200")) << csv.left(40).constData();
}

// An export writes the heights the chart shows for a log with an altitude reference (it wrote
// the stored ones), and the window refuses what vuma-cli refuses (it wrote a CSV for any other
// extension).
TEST_F(FileCommandsTest, ExportsWriteTheHeightsTheUserSetAndRefuseOtherExtensions) {
    // With this reference, sample 0 stored at 400 shows as 1000, so BaseAlt is −600 and each shown
    // height is the stored height minus BaseAlt: 401.5 shows as 1001.5.
    window->Logs[0].BaseAlt = *ReferenceForElevation(window->Logs[0], 0, 1000);  // 400 m shows 1000 m
    window->lbMessurement->setCurrentRow(0);
    prompts.answerFile(path("shown.csv"), kFilterCsv);
    window->miSaveAsClick();
    EXPECT_TRUE(LoadStringFromFile(path("shown.csv"))->startsWith("0,1000,,0\r\n1000,1001.5,,0\r\n"));
    prompts.answerFile(path("shown.xml"), kFilterXml);
    window->miSaveAsClick();
    EXPECT_TRUE(LoadStringFromFile(path("shown.xml"))
                    ->contains("<value >1000</value>\r\n\t\t<value >1001.5</value>"));
    // The log file keeps the stored altitudes and the reference.
    prompts.answerFile(path("kept.vul"), kFilterVul);
    window->miSaveAsClick();
    const LogFileResult kept = LoadLogFile(path("kept.vul"), LogFileReadContext());
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(kept.content.logs[0].Samples[0].Altitude, 400);
    EXPECT_EQ(kept.content.logs[0].BaseAlt, -600);
    // Settings can ask for the barometer's own altitudes, and keep the choice.
    WhenModal<TfrmSettings>([](TfrmSettings* d) {
        d->cbExportHeights->setCurrentIndex(d->cbExportHeights->findData(int(ExportHeights::Stored)));
        d->Button3->click();
    });
    // The modal handler is queued before the settings dialog opens. The choice is saved as
    // "stored" under main/ExportHeights, and the next CSV goes back to the stored 400.
    window->btnSettingsClick();
    EXPECT_EQ(IniFile::load(home.settingsFile()).readString("main", "ExportHeights", "?"), "stored");
    prompts.answerFile(path("stored.csv"), kFilterCsv);
    window->miSaveAsClick();
    EXPECT_TRUE(LoadStringFromFile(path("stored.csv"))->startsWith("0,400,,0\r\n"));

    // An extension no export knows shows the unsupported-format message once and writes no file,
    // even under the all-files filter.
    prompts.answerFile(path("flight.dat"), kFilterAll);
    window->miSaveAsClick();
    EXPECT_EQ(prompts.messages(), QStringList{UnsupportedFormatText()});
    EXPECT_FALSE(QFileInfo::exists(path("flight.dat")));
}

TEST_F(FileCommandsTest, UnsupportedAndDamagedFilesChangeNothing) {
    // Content that would pass as CSV does not help: the .txt extension alone makes Open refuse the
    // file.
    SaveStringToFile(path("notes.txt"), "0,1\r\n");
    prompts.answerFile(path("notes.txt"));
    window->miOpenClick(false);
    EXPECT_EQ(prompts.messages().last(), UnsupportedFormatText());

    prompts.answerFile(path("whole.vul"), 1);
    window->miSaveAsClick();
    const QByteArray whole = *LoadStringFromFile(path("whole.vul"));
    // Cutting the last 10 bytes of a valid save gives a damaged file. FileName is cleared first
    // because the Save As above set it; the checks below then show that a failed open leaves it
    // untouched and keeps the cut file out of the recent list.
    SaveStringToFile(path("cut.vul"), whole.left(whole.size() - 10));
    window->FileName.clear();
    prompts.answerFile(path("cut.vul"));
    window->miOpenClick(false);
    EXPECT_EQ(prompts.messages().last(), DamagedFileText());
    EXPECT_EQ(window->Logs.size(), 2);
    EXPECT_EQ(window->LogNames(), (QStringList{"Log 1", "Ridge soaring"}));
    EXPECT_TRUE(window->FileName.isEmpty());
    EXPECT_NE(window->RecentFileSlots.slot(0), path("cut.vul"));
}

TEST_F(FileCommandsTest, AppendAndCsvImportAddToTheList) {
    prompts.answerFile(path("two.vul"), 1);
    window->miSaveAsClick();
    // A different current file tells it apart from the appended one.
    window->FileName = path("current.vul");
    prompts.answerFile(path("two.vul"));
    window->miOpenClick(true);
    // The two saved logs appended to the two in the window give 4.
    EXPECT_EQ(window->Logs.size(), 4);
    EXPECT_EQ(window->FileName, path("current.vul"));  // appending keeps the current file

    // The log added from a CSV takes the file's base name. Its colour is the palette entry for its
    // position: 4, as the fifth log.
    SaveStringToFile(path("track.csv"), "0,10\r\n1000,12\r\n2000,15\r\n");
    prompts.answerFile(path("track.csv"));
    window->miOpenClick(false);  // an import adds, even without "Append"
    ASSERT_EQ(window->Logs.size(), 5);
    EXPECT_EQ(window->LogNames().last(), QStringLiteral("track"));
    EXPECT_EQ(window->Logs.last().ChartColor, LogPalette(4));
    EXPECT_EQ(window->lbMessurement->itemColor(4), LogPalette(4));
}

// A GPS recording joins the list like an import, a log per track, in one step that Undo takes
// back; saved as a log file its logs keep their altitudes.
TEST_F(FileCommandsTest, GpsRecordingsJoinTheListAsOneUndoableStep) {
    // The first track has times 0, 2 and 3 seconds apart. The second track has no times, so it is
    // named after the file and reported on status panel 2.
    SaveStringToFile(path("day.gpx"),
                     "<gpx version=\"1.1\"><trk><name>Ridge</name><trkseg>"
                     "<trkpt lat=\"1\" lon=\"2\"><ele>1000.5</ele><time>2024-07-01T10:00:00Z</time></trkpt>"
                     "<trkpt lat=\"1\" lon=\"2\"><ele>1003</ele><time>2024-07-01T10:00:02Z</time></trkpt>"
                     "<trkpt lat=\"1\" lon=\"2\"><ele>1004</ele><time>2024-07-01T10:00:03Z</time></trkpt>"
                     "</trkseg></trk><trk><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>12</ele></trkpt>"
                     "<trkpt lat=\"1\" lon=\"2\"><ele>14</ele></trkpt></trkseg></trk></gpx>");
    prompts.answerFile(path("day.gpx"));
    window->miOpenClick(false);  // added, even without "Append"
    ASSERT_EQ(window->Logs.size(), 4);
    EXPECT_EQ(window->LogNames().mid(2), (QStringList{"Ridge 2024-07-01", "day"}));
    EXPECT_EQ(window->Logs[2].SamplePeriod, 1000);
    EXPECT_EQ(window->Logs[3].ChartColor, LogPalette(3));
    EXPECT_TRUE(window->StatusBar1->panelText(2).contains(QLatin1String("Track 2 holds no times")))
        << window->StatusBar1->panelText(2).toStdString();
    // Accelerator ampersands are removed before comparing. Undo takes both tracks away in one step
    // and Redo brings both back.
    EXPECT_EQ(window->miUndo->text().remove(QLatin1Char('&')), QStringLiteral("Undo Import day.gpx"));
    window->miUndo->trigger();
    EXPECT_EQ(window->Logs.size(), 2);
    window->miRedo->trigger();
    ASSERT_EQ(window->Logs.size(), 4);

    // An IGC recording is appended; its log is named from the pilot and date headers.
    SaveStringToFile(path("flight.igc"),
                     "AXXX\nHFDTE020724\nHFPLTPILOT:Eva\n"
                     "B1000004612345N01234567EA0150001550\n"
                     "B1000014612345N01234567EA0150201552\n");
    prompts.answerFile(path("flight.igc"));
    window->miOpenClick(true);
    ASSERT_EQ(window->Logs.size(), 5);
    EXPECT_EQ(window->LogNames().last(), QStringLiteral("Eva 2024-07-02"));

    prompts.answerFile(path("gps.vul"), kFilterVul);
    window->miSaveAsClick();
    const LogFileResult saved = LoadLogFile(path("gps.vul"), LogFileReadContext());
    ASSERT_TRUE(saved.ok()) << saved.error.toStdString();
    ASSERT_EQ(saved.content.logs.size(), 5);
    // Logs 2 to 4 came from recordings, and each must come back from the .vul with the same period
    // and altitudes.
    for (int i = 2; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(saved.content.logs[i].SamplePeriod, window->Logs[i].SamplePeriod);
        ASSERT_EQ(saved.content.logs[i].Samples.size(), window->Logs[i].Samples.size());
        for (size_t k = 0; k < saved.content.logs[i].Samples.size(); ++k)
            EXPECT_EQ(saved.content.logs[i].Samples[k].Altitude, window->Logs[i].Samples[k].Altitude);
    }
    // Samples fall every 1000 on a track timed at 0, 2 and 3 seconds, so sample 1 lies midway
    // between 1000.5 and 1003: 1001.75.
    EXPECT_EQ(saved.content.logs[2].Samples[1].Altitude, 1001.75);
    EXPECT_EQ(saved.content.names.mid(2), (QStringList{"Ridge 2024-07-01", "day", "Eva 2024-07-02"}));
}

TEST_F(FileCommandsTest, RecentMenuOffersOnlyFilesThatExist) {
    prompts.answerFile(path("kept.vul"), 1);
    window->miSaveAsClick();
    // Slot 1 names a file that was never written. Shutdown keeps it in the slots, but the menu
    // must leave it out.
    window->RecentFileSlots.setSlot(1, path("gone.vul"));
    window.reset();  // shutdown stores both slots
    createWindow();
    EXPECT_EQ(window->RecentFileSlots.slot(1), path("gone.vul"));
    QStringList offered;
    // The fixed Open and Append actions and the separators are not recent entries.
    for (QAction* a : window->pmOpenFile->actions()) {
        if (!a->isSeparator() && a != window->Openfile1 && a != window->Appendfile1) offered << a->iconText();
    }
    EXPECT_EQ(offered, QStringList{path("kept.vul")});
}

TEST_F(FileCommandsTest, ARecentFileOpensInFrontOfTheStartPageAndShowsItsPathAsItIs) {
    prompts.answerFile(path("Tom & Jerry.vul"), 1);
    window->miSaveAsClick();
    window.reset();
    createWindow();
    window->show();
    // A freshly shown window opens on the start page.
    ASSERT_TRUE(window->paStart->isVisible());
    QAction* recent = nullptr;
    for (QAction* a : window->pmOpenFile->actions()) {
        // Data 0 picks the entry for recent slot 0, the file just saved.
        if (a->data().toInt() == 0 && !a->isSeparator() && a != window->Openfile1 && a != window->Appendfile1)
            recent = a;
    }
    ASSERT_NE(recent, nullptr);
    EXPECT_EQ(recent->iconText(), path("Tom & Jerry.vul"));  // shown with its "&", not as an accelerator
    // Opening hides the start page and shows the tabs.
    recent->trigger();
    EXPECT_EQ(window->Logs.size(), 2);
    EXPECT_FALSE(window->paStart->isVisible());
    EXPECT_TRUE(window->TabControl1->isVisible());
}

// A log file keeps names and notes in Windows-1250: what it cannot hold is asked about before
// anything is written, never turned into "?" without a word.
TEST_F(FileCommandsTest, NotesAndNamesTheFileCannotHoldAreAskedAboutBeforeSaving) {
    // The airplane sign and the Cyrillic letters lie outside Windows-1250, while the Latin text
    // fits.
    window->edNotes->setPlainText(QString::fromUtf8("Polet \u2708 \u043d\u0430\u0434 Tatrami"));  // "✈ над"
    window->Document.rename(1, QString::fromUtf8("\u041f\u043e\u043b\u0451\u0442"));  // "Полёт"
    prompts.answerConfirm(false);
    // When declined, SaveLogFileAs returns false, writes nothing and keeps FileName empty, after
    // exactly one question.
    EXPECT_FALSE(window->SaveLogFileAs(path("flight.vul"), 1));
    EXPECT_FALSE(QFileInfo::exists(path("flight.vul")));
    ASSERT_EQ(prompts.shown().size(), 1);
    const QString question = prompts.shown().first().text;
    // The question lists the notes' characters that do not fit, without the spaces between them,
    // and quotes the log name that does not fit.
    EXPECT_TRUE(question.contains(QString::fromUtf8("the notes: \"\u2708\u043d\u0430\u0434\"")))
        << question.toStdString();
    EXPECT_TRUE(question.contains(QString::fromUtf8("\"\u041f\u043e\u043b\u0451\u0442\"")))
        << question.toStdString();
    EXPECT_EQ(window->PageControl1->currentIndex(), 1);  // the notes are shown to be changed
    EXPECT_TRUE(window->FileName.isEmpty());

    // Agreed: the file holds "?" for each, and the window shows what the file holds.
    prompts.answerConfirm(true);
    ASSERT_TRUE(window->SaveLogFileAs(path("flight.vul"), 1));
    // Each character that does not fit becomes one "?": the notes lose four characters, and the
    // five-letter name becomes five question marks.
    EXPECT_EQ(window->edNotes->toPlainText(), QStringLiteral("Polet ? ??? Tatrami"));
    EXPECT_EQ(window->LogNames().at(1), QStringLiteral("?????"));
    const LogFileResult saved = LoadLogFile(path("flight.vul"), {});
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.content.notes, QStringLiteral("Polet ? ??? Tatrami"));

    // Central European letters fit: no question.
    window->edNotes->setPlainText(QString::fromUtf8("P\u0159elet \u017dilina"));  // "Přelet Žilina"
    ASSERT_TRUE(window->SaveLogFileAs(path("flight.vul"), 1));
    // The only prompts are the two questions above.
    EXPECT_EQ(prompts.shown().size(), 2);
}
