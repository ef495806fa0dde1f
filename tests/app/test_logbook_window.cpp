/*
 * Tests of the logbook window, alone and inside the main window. The first fixture fills the
 * logbook at the default path with four made-up flights, gives one of them a site, and only then
 * builds the window over it with scripted prompts. The tests read the window through its proxy,
 * the totals text and the year/month tree, so what they check is the view after filtering and
 * sorting. The second fixture drives the main window against the simulated device and finds the
 * logbook window as its child once the menu item has opened it.
 */
#include <QApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "app/logbookmodel.h"
#include "app/logbookwindow.h"
#include "common/czechlanguage.h"
#include "files/logfile.h"
#include "link/devicelink.h"
#include "logbook/logbookfill.h"
#include "logbook/logbookfixtures.h"
#include "logbook/logbooksource.h"
#include "model/logsplit.h"
#include "mainwindowfixture.h"
#include "sim/demologs.h"
#include "sim/simdevice.h"
#include "support/delay.h"
#include "support/paths.h"
#include "support/textfiles.h"

namespace {

// Every flight starts at 10:00, so a date compares as one value; at(2023, 9, 1) is the "2023-09-01
// 10:00" the date editor later shows.
QDateTime at(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(10, 0)); }

// Reads the proxy, not the model, so the list follows the current filter and sort order and holds
// display texts such as "0:01:00".
QStringList column(const TfrmLogbook& w, int c) {
    QStringList out;
    for (int r = 0; r < w.proxy->rowCount(); ++r) out << w.proxy->index(r, c).data().toString();
    return out;
}

}  // namespace

class LogbookWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        book = std::make_unique<Logbook>(DefaultLogbookPath());
        // Any open state but Failed is accepted.
        ASSERT_NE(book->open(), Logbook::OpenState::Failed);
        // Duration in seconds and climb in metres. Together they give the full totals:
        // 3600+1800+60+7325 = 12785 s = 3:33:05, and 500+250+10+1234 = 1994 m.
        const struct {
            const char* name;
            QDateTime date;
            double seconds, climb;
        } logs[] = {{"Grappa", at(2023, 5, 3), 3600, 500},
                    {"Evening", at(2023, 5, 20), 1800, 250},
                    {"Hop", at(2023, 9, 1), 60, 10},
                    {"Winter", at(2024, 1, 5), 7325, 1234}};
        // Each flight is its own source with one entry, so each becomes one row.
        for (const auto& l : logs) {
            ASSERT_TRUE(
                book->add(MadeUpSource(QStringLiteral("/logs/%1.vul").arg(QLatin1String(l.name)), l.date,
                                       {MadeUpEntry(QString::fromLatin1(l.name), l.seconds, l.climb)}),
                          false));
        }
        // Only Grappa gets the site "Monte Grappa". Its user date is kept and its notes are left
        // empty, so the filter word "monte" matches this row alone.
        for (const LogbookEntry& e : book->entries()) {
            if (e.name == QLatin1String("Grappa")) {
                ASSERT_TRUE(
                    book->setUserFields(e.id, {e.user.date, QStringLiteral("Monte Grappa"), QString()}));
            }
        }
        // Built after the book is filled, so the window's first load already sees all four rows.
        window = std::make_unique<TfrmLogbook>(*book, prompts, DownloadArchiveFolder());
    }
    void TearDown() override {
        // The window goes first, so any prompt it raises while closing still counts before the
        // check for unexpected prompts.
        window.reset();
        EXPECT_TRUE(prompts.unexpected().isEmpty()) << prompts.unexpected().join(';').toStdString();
    }
    // One line per year: year, count and time, then " | month count" for each month child. For
    // example, 2023 gives 3600+1800+60 = 5460 s, shown as "2023 3 1:31:00 | 2023-09 1 | 2023-05
    // 2".
    QStringList topLevelTotals() const {
        QStringList out;
        for (int i = 0; i < window->tvTotals->topLevelItemCount(); ++i) {
            QTreeWidgetItem* year = window->tvTotals->topLevelItem(i);
            QString line =
                year->text(0) + QLatin1Char(' ') + year->text(1) + QLatin1Char(' ') + year->text(2);
            for (int m = 0; m < year->childCount(); ++m)
                line += QStringLiteral(" | ") + year->child(m)->text(0) + QLatin1Char(' ') +
                        year->child(m)->text(1);
            out << line;
        }
        return out;
    }

    // Members are destroyed in reverse order: the window before the logbook it holds a reference
    // to, and both before prompts and home.
    TestHome home;
    ScriptedPrompts prompts;
    std::unique_ptr<Logbook> book;
    std::unique_ptr<TfrmLogbook> window;
};

TEST_F(LogbookWindowTest, TableFilterAndTotalsFollowTheRowsShown) {
    window->show();
    // With no sort chosen, rows go newest first by date.
    EXPECT_EQ(column(*window, LogbookModel::Name),
              (QStringList{"Winter", "Hop", "Evening", "Grappa"}));  // newest first
    EXPECT_EQ(window->TotalsText(), QStringLiteral("4 logs, total time 3:33:05, total climb 1994 m"));
    EXPECT_EQ(topLevelTotals(),
              (QStringList{"2024 1 2:02:05 | 2024-01 1", "2023 3 1:31:00 | 2023-09 1 | 2023-05 2"}));

    // Sorting by duration puts Hop's 60 s first.
    window->tbLogs->sortByColumn(LogbookModel::Duration, Qt::AscendingOrder);
    EXPECT_EQ(column(*window, LogbookModel::Name), (QStringList{"Hop", "Evening", "Grappa", "Winter"}));
    EXPECT_EQ(column(*window, LogbookModel::Duration).first(), QStringLiteral("0:01:00"));

    // Filter words must all match. "2023 monte" keeps Grappa, while "2024 monte" keeps nothing and
    // gives zero totals. "2023-05" keeps the two May flights: 1800+3600 s = 1:30:00 and 250+500 =
    // 750 m. The empty filter brings back all four in the duration order chosen above.
    const struct {
        const char* filter;
        QStringList names;
        const char* totals;
    } cases[] = {
        {"2023", {"Hop", "Evening", "Grappa"}, "3 logs, total time 1:31:00, total climb 760 m"},
        {"grappa", {"Grappa"}, "1 log, total time 1:00:00, total climb 500 m"},
        {"2023 monte", {"Grappa"}, "1 log, total time 1:00:00, total climb 500 m"},
        {"2024 monte", {}, "0 logs, total time 0:00:00, total climb 0 m"},
        {"2023-05", {"Evening", "Grappa"}, "2 logs, total time 1:30:00, total climb 750 m"},
        {"", {"Hop", "Evening", "Grappa", "Winter"}, "4 logs, total time 3:33:05, total climb 1994 m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        window->edFilter->setText(QString::fromLatin1(c.filter));
        EXPECT_EQ(column(*window, LogbookModel::Name), c.names);
        EXPECT_EQ(window->TotalsText(), QString::fromLatin1(c.totals));
    }
    // The tree follows the filter as well, so only the year 2023 is left.
    window->edFilter->setText(QStringLiteral("2023"));
    EXPECT_EQ(topLevelTotals(), (QStringList{"2023 3 1:31:00 | 2023-09 1 | 2023-05 2"}));

    // VUMA_LOGBOOK_SHOT=picture.png keeps a picture of the window for a person to look at.
    if (!qEnvironmentVariableIsEmpty("VUMA_LOGBOOK_SHOT")) {
        // Cleared first, so the saved picture shows every row.
        window->edFilter->clear();
        window->resize(1180, 420);
        window->grab().save(qEnvironmentVariable("VUMA_LOGBOOK_SHOT"));
    }
}

// Feet: the table's heights and rates and every total, turned from the metres it keeps.
TEST_F(LogbookWindowTest, FeetInTheTableAndTheTotals) {
    window->SetUnits(DisplayUnits(UnitSystem::Imperial));
    // Winter: a climb of 1234 m (4049 ft) to 617 m (2024 ft), at best 12.34 m/s (2429 ft/min).
    EXPECT_EQ(column(*window, LogbookModel::Climb).first(), QStringLiteral("4049 ft"));
    EXPECT_EQ(column(*window, LogbookModel::Highest).first(), QStringLiteral("2024 ft"));
    EXPECT_EQ(column(*window, LogbookModel::BestClimb).first(), QStringLiteral("2429 ft/min"));
    // The climb total is 1994 m × 3.28084 ≈ 6542 ft.
    EXPECT_EQ(window->TotalsText(), QStringLiteral("4 logs, total time 3:33:05, total climb 6542 ft"));
    // Column 3 of the first year (2024) holds that year's climb.
    EXPECT_EQ(window->tvTotals->topLevelItem(0)->text(3), QStringLiteral("4049 ft"));
    // Sorting goes by the figures, not by their texts.
    window->tbLogs->sortByColumn(LogbookModel::Climb, Qt::AscendingOrder);
    // As texts, "1640 ft" < "33 ft" < "4049 ft" < "820 ft" would give Grappa, Hop, Winter,
    // Evening; the figures give Hop, Evening, Grappa, Winter.
    EXPECT_EQ(column(*window, LogbookModel::Name), (QStringList{"Hop", "Evening", "Grappa", "Winter"}));

    window->SetUnits(DisplayUnits(UnitSystem::Metric));
    // The climb order stays, so Winter is last. Its row figures keep one decimal, while the totals
    // below are whole metres.
    EXPECT_EQ(column(*window, LogbookModel::Climb).last(), QStringLiteral("1234.0 m"));
    EXPECT_EQ(column(*window, LogbookModel::BestClimb).last(), QStringLiteral("12.3 m/s"));
    EXPECT_EQ(window->TotalsText(), QStringLiteral("4 logs, total time 3:33:05, total climb 1994 m"));
}

// In Czech the figures take the decimal comma and the totals count logs in Czech plural forms.
TEST_F(LogbookWindowTest, CzechFiguresAndTotals) {
    const CzechLanguage czech;
    ASSERT_TRUE(czech.loaded());
    window->SetUnits(DisplayUnits(UnitSystem::Metric));
    // The default newest-first order puts Winter in the first row.
    EXPECT_EQ(column(*window, LogbookModel::Climb).first(), QStringLiteral("1234,0 m"));
    EXPECT_EQ(column(*window, LogbookModel::BestClimb).first(), QStringLiteral("12,3 m/s"));
    EXPECT_EQ(window->TotalsText(),
              QStringLiteral("4 záznamy, celkový čas 3:33:05, celkové stoupání 1994 m"));
    const struct {
        const char* filter;
        const char* totals;
    } cases[] = {
        {"Winter", "1 záznam, celkový čas 2:02:05, celkové stoupání 1234 m"},
        {"nothing", "0 záznamů, celkový čas 0:00:00, celkové stoupání 0 m"},
    };
    for (const auto& c : cases) {
        window->edFilter->setText(QString::fromLatin1(c.filter));
        EXPECT_EQ(window->TotalsText(), QString::fromUtf8(c.totals));
    }
}

TEST_F(LogbookWindowTest, EditsInPlaceAreStoredAndMoveTheTotals) {
    // Duration order puts Hop in row 0, so each edit below goes to Hop.
    window->tbLogs->sortByColumn(LogbookModel::Duration, Qt::AscendingOrder);
    const QModelIndex hopSite = window->proxy->index(0, LogbookModel::Site);
    // Stored trimmed, as "Bassano".
    ASSERT_TRUE(window->proxy->setData(hopSite, QStringLiteral("  Bassano ")));
    const QModelIndex hopDate = window->proxy->index(0, LogbookModel::Date);
    ASSERT_EQ(hopDate.data(Qt::EditRole).toDateTime(), at(2023, 9, 1));
    // The new date moves Hop into 2022. Since years run newest first, that year appears as the
    // last line of the tree.
    ASSERT_TRUE(window->proxy->setData(hopDate, at(2022, 8, 15)));
    ASSERT_TRUE(
        window->proxy->setData(window->proxy->index(0, LogbookModel::Notes), QStringLiteral("short\nhop")));

    EXPECT_EQ(topLevelTotals().last(), QStringLiteral("2022 1 0:01:00 | 2022-08 1"));
    // A second logbook on the same path reads back what was written, so the checks prove the edits
    // were stored and not only shown.
    Logbook other(DefaultLogbookPath());
    ASSERT_EQ(other.open(), Logbook::OpenState::Opened);
    const QList<LogbookEntry> stored = other.entries(2022);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0].name, QStringLiteral("Hop"));
    EXPECT_EQ(stored[0].user.site, QStringLiteral("Bassano"));
    EXPECT_EQ(stored[0].user.notes, QStringLiteral("short\nhop"));
    EXPECT_TRUE(stored[0].dateEdited);
    // Figures are not the user's to edit.
    EXPECT_FALSE(window->proxy->flags(window->proxy->index(0, LogbookModel::Climb)) & Qt::ItemIsEditable);
}

// The date is edited in the table's own format, typed section by section, in an editor wide
// enough to show it whole; Escape in the editor cancels the edit, Escape in the window closes it.
TEST_F(LogbookWindowTest, TheDateEditorTypesInTheTablesFormatAndEscapeCloses) {
    window->show();
    // Focus and editor sizes only work on a shown, exposed window.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->tbLogs->sortByColumn(LogbookModel::Duration, Qt::AscendingOrder);
    const QModelIndex hopDate = window->proxy->index(0, LogbookModel::Date);
    window->tbLogs->setCurrentIndex(hopDate);
    window->tbLogs->edit(hopDate);
    auto* editor = window->tbLogs->findChild<QDateTimeEdit*>(QStringLiteral("edDate"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), hopDate.data().toString());  // "2023-09-01 10:00"
    // The editor must fit the whole text plus one line height of margin.
    EXPECT_GE(editor->width(), editor->fontMetrics().horizontalAdvance(editor->text()) + editor->fontMetrics().height());
    editor->setFocus();
    // With the year section selected, typing "2022" replaces only the year.
    editor->setSelectedSection(QDateTimeEdit::YearSection);
    QTest::keyClicks(editor, QStringLiteral("2022"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the view commits and closes an editor after its key
    EXPECT_EQ(window->proxy->index(0, LogbookModel::Date).data().toString(),
              QStringLiteral("2022-09-01 10:00"));

    window->tbLogs->edit(window->proxy->index(0, LogbookModel::Site));
    QApplication::processEvents();
    QWidget* siteEditor = QApplication::focusWidget();
    ASSERT_NE(siteEditor, nullptr);
    // The focused widget is the site editor opened just above.
    QTest::keyClick(siteEditor, Qt::Key_Escape);  // ends the edit, not the window
    QApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    QTest::keyClick(window->tbLogs, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(LogbookWindowTest, ExportWritesTheRowsShownAndRemoveAsksFirst) {
    window->edFilter->setText(QStringLiteral("2023"));
    const QString csv = home.path() + QStringLiteral("/shown.csv");
    prompts.answerFile(csv);
    // Exports only the three 2023 rows, in the view's newest-first order: Hop, Evening, Grappa.
    // With the header line that makes four CRLF lines, and the last one carries Grappa's site.
    window->btnExportClick();
    const QStringList lines = QString::fromUtf8(LoadStringFromFile(csv).value_or(QByteArray()))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[1].contains(QStringLiteral(",Hop,")));
    EXPECT_TRUE(lines[3].contains(QStringLiteral("Monte Grappa")));

    window->tbLogs->selectRow(0);
    // Declined: the row stays and nothing is removed.
    prompts.answerConfirm(false);
    window->btnRemoveClick();
    EXPECT_EQ(window->ShownRows(), 3);
    prompts.answerConfirm(true);
    window->btnRemoveClick();
    // The filter still shows two of the 2023 rows, and the book keeps three entries in all.
    EXPECT_EQ(window->ShownRows(), 2);
    EXPECT_EQ(book->entries().size(), 3);
}

// The pieces of a split flight are listed, marked and greyed, and the totals count the flight once.
TEST_F(LogbookWindowTest, PiecesOfAFlightAreListedButTheFlightCountsOnce) {
    // Two demo flights are encoded as one download, archived, and then added to the logbook.
    const DownloadResult d = ArchivedDownload(DownloadArchiveFolder(), "20230601-100000-SN7.bin",
                                              EncodeLogStream(MakeDemoLogs(2)));
    ASSERT_TRUE(AddDownloadToLogbook(*book, d, QStringLiteral("VUMA demo")).ok());
    window->Reload();
    // Taken before the pieces are added, so the later checks can show the totals did not move.
    const QString totals = window->TotalsText();
    const QStringList yearTotals = topLevelTotals();
    LogFileContent content;
    // Lines at 1800 and 4500 cut the first flight into three pieces, which are saved as one log
    // file.
    for (const LogPiece& piece : SplitLog(d.decoded.logs[0], d.decoded.names[0], {1800, 4500})) {
        content.logs.append(piece.log);
        content.names.append(piece.name);
    }
    const QString file = home.path() + QStringLiteral("/split.vul");
    ASSERT_TRUE(SaveLogFile(file, content, false).isEmpty());
    const LogbookChange added = AddFileToLogbook(*book, file);
    ASSERT_TRUE(added.ok()) << added.error.toStdString();
    // All three pieces are recognised as related to the flight that is already in the book.
    EXPECT_EQ(added.counts->related, 3);
    window->Reload();

    EXPECT_EQ(window->TotalsText(), totals);
    EXPECT_EQ(topLevelTotals(), yearTotals);
    int pieces = 0;
    for (int r = 0; r < window->proxy->rowCount(); ++r) {
        const QModelIndex name = window->proxy->index(r, LogbookModel::Name);
        // Pieces are known by the " (piece)" suffix on their name. Each must have a set foreground
        // colour and a tooltip that quotes the whole flight's name.
        if (!name.data().toString().endsWith(QStringLiteral(" (piece)"))) continue;
        ++pieces;
        EXPECT_TRUE(name.data(Qt::ForegroundRole).isValid());
        EXPECT_TRUE(name.data(Qt::ToolTipRole).toString().contains(QStringLiteral("\"") + d.decoded.names[0]))
            << name.data(Qt::ToolTipRole).toString().toStdString();
    }
    EXPECT_EQ(pieces, 3);
}

// The logbook in the main window, against the device model in virtual time.
class LogbookMainWindowTest : public DeviceWindowTest {
protected:
    void start() {
        // A single demo log on the device; the link must be up before any download.
        startWithDevice({}, MakeDemoLogs(1));
        ASSERT_TRUE(window->Link().DeviceConnected);
    }
    // Found by type among the main window's children; it is null until the menu item has opened
    // it.
    TfrmLogbook* logbookWindow() const { return window->findChild<TfrmLogbook*>(); }
};

TEST_F(LogbookMainWindowTest, DownloadsJoinTheLogbookAndOpenReplacesTheList) {
    start();
    EXPECT_EQ(window->miLogbook->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    ASSERT_TRUE(find<QToolButton>("btnLogbook"));
    window->btnReadLogClick();
    // Downloading the same logs twice must raise no message at all.
    window->btnReadLogClick();  // the same logs again
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(';').toStdString();
    window->miLogbook->trigger();
    TfrmLogbook* w = logbookWindow();
    ASSERT_TRUE(w);
    int full = 0;
    // Only logs that BelongsInLogbook accepts become rows, so that count is the number of rows
    // expected.
    for (const TMeas& log : window->Logs) full += BelongsInLogbook(log) ? 1 : 0;
    ASSERT_EQ(w->ShownRows(), full);
    EXPECT_EQ(w->proxy->index(0, LogbookModel::Device).data().toString(), window->Link().DeviceName);

    // Set so the test can see that opening from the logbook drops the file name: the list no
    // longer comes from that file.
    window->FileName = QStringLiteral("/tmp/before.vul");
    w->tbLogs->sortByColumn(LogbookModel::Name, Qt::AscendingOrder);
    w->tbLogs->selectRow(0);
    // Adds row 1 to the selection. After the name sort, the chosen names are read in row order.
    w->tbLogs->selectionModel()->select(w->proxy->index(1, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    const QStringList chosen = {w->proxy->index(0, LogbookModel::Name).data().toString(),
                                w->proxy->index(1, LogbookModel::Name).data().toString()};
    // The main window's list is replaced by exactly the chosen logs, in that order, and the first
    // one is selected.
    w->btnOpenClick();
    EXPECT_EQ(window->LogNames(), chosen);
    EXPECT_TRUE(window->FileName.isEmpty());
    EXPECT_EQ(window->lbMessurement->currentRow(), 0);
}

TEST_F(LogbookMainWindowTest, AddToLogbookTakesTheLogsOfTheSavedFile) {
    createWindow();
    const DownloadedLogs d = DecodeDownload(EncodeLogStream(SmallDeviceLogs(5)));
    LogFileContent content;
    content.logs = d.logs;
    content.names = d.names;
    const QString file = home.path() + QStringLiteral("/day.vul");
    // The logs are written to a file and opened from it, so the window has a saved file to take
    // them from.
    ASSERT_TRUE(SaveLogFile(file, content, false).isEmpty());
    ASSERT_TRUE(window->OpenLogFile(file, false));

    // Opening a file adds nothing by itself.
    window->miLogbook->trigger();
    ASSERT_EQ(logbookWindow()->ShownRows(), 0);
    window->miAddToLogbook->trigger();
    // The second add finds everything already there and says so.
    window->miAddToLogbook->trigger();
    EXPECT_EQ(prompts.messages(), (QStringList{"2 logs added.", "Already in the logbook."}));
    EXPECT_EQ(logbookWindow()->ShownRows(), 2);

    // A log that is not in the saved file cannot be found again from the logbook.
    TMeas changed = window->Logs[0];
    // A changed altitude makes this copy differ from every log in the saved file.
    changed.Samples[3].Altitude += 10;
    window->AddLog(changed, QStringLiteral("changed"));
    window->lbMessurement->setCurrentRow(3);
    window->AddToLogbook1->trigger();
    EXPECT_TRUE(prompts.messages().last().contains(QStringLiteral("1 of the logs is not in")))
        << prompts.messages().last().toStdString();
    // With no file name, there is no saved file to take logs from, and the message asks for a save
    // first.
    window->FileName.clear();
    window->AddToLogbook1->trigger();
    EXPECT_TRUE(prompts.messages().last().startsWith(QStringLiteral("Save the logs to a file first")));
}

TEST_F(LogbookMainWindowTest, AnUnwritableDataFolderIsToldOnceAndTheDownloadStillWorks) {
    // The data folder is forced under the test home, and a plain file named "vuma" is put where a
    // folder is needed.
    ForceFolder(home.path() + QStringLiteral("/data"));
    ASSERT_TRUE(SaveStringToFile(home.path() + QStringLiteral("/data/vuma"), "in the way"));
    start();
    window->btnReadLogClick();
    ASSERT_GT(window->Logs.size(), 0);
    const QStringList first = prompts.messages();
    ASSERT_EQ(first.size(), 2) << first.join(';').toStdString();  // the archive, then the logbook
    EXPECT_TRUE(first[1].startsWith(QStringLiteral("The logbook is off for this run")))
        << first[1].toStdString();
    window->btnReadLogClick();
    // Each download repeats the archive error, but the logbook error is told only once per run.
    EXPECT_EQ(prompts.messages().size(), 3);  // the archive's error again, the logbook's not
    EXPECT_GT(window->Logs.size(), 0);
    // Asked for, it tells again.
    window->miLogbook->trigger();
    // Opening the logbook by hand repeats the notice.
    EXPECT_TRUE(prompts.messages().last().startsWith(QStringLiteral("The logbook is off")));
}
