// The logbook in the main window: its window, "Add to logbook", the downloads that join it and
// the logs it opens into the list. The store and its filling live in logs/.
#include <QBoxLayout>
#include <QMenu>
#include <QSet>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

#include "app/logbookwindow.h"
#include "app/main_window.h"
#include "chart/chartcontroller.h"
#include "chart/chartreadout.h"
#include "link/devicelink.h"
#include "logbook/logbookfill.h"
#include "logbook/logbooksource.h"
#include "support/paths.h"
#include "support/userprompts.h"
#include "widgets/tcolorlistbox.h"

// Builds the logbook's ways in: two File-menu actions, a list context-menu action and a tool-bar
// button. It uses miFile, miSaveAs, pmList, ToolBar1 and btnSavePicture, so those must already
// exist.
void TfrmMain::buildLogbookCommands() {
    miAddToLogbook = new QAction(tr("Add to lo&gbook"), this);
    miAddToLogbook->setObjectName(QStringLiteral("miAddToLogbook"));
    miLogbook = new QAction(QIcon(QStringLiteral(":/icons/logbook.svg")), tr("&Logbook ..."), this);
    miLogbook->setObjectName(QStringLiteral("miLogbook"));
    miLogbook->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    // After "Save as ...", in a group of their own.
    const QList<QAction*> items = miFile->actions();
    const qsizetype saveAs = items.indexOf(miSaveAs);
    // If "Save as ..." is missing or is the last item, before is null and both actions are
    // appended at the end of the menu.
    QAction* before = saveAs >= 0 && saveAs + 1 < items.size() ? items[saveAs + 1] : nullptr;
    miFile->insertAction(before, miAddToLogbook);
    miFile->insertAction(before, miLogbook);
    // The separator goes in front of miAddToLogbook, so it splits the pair from "Save as ..."
    // above it.
    miFile->insertSeparator(miAddToLogbook);

    AddToLogbook1 = pmList->addAction(tr("Add to lo&gbook"));
    AddToLogbook1->setObjectName(QStringLiteral("AddToLogbook1"));

    btnLogbook = new QToolButton(ToolBar1);
    btnLogbook->setObjectName(QStringLiteral("btnLogbook"));
    btnLogbook->setText(tr("Logbook"));
    btnLogbook->setToolTip(tr("Every log ever downloaded, with totals (Ctrl+L)"));
    btnLogbook->setIcon(QIcon(QStringLiteral(":/icons/logbook.svg")));
    // The icon size and height come from btnSavePicture, the button this one is placed after, so
    // the two line up.
    btnLogbook->setIconSize(btnSavePicture->iconSize());
    btnLogbook->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    btnLogbook->setAutoRaise(true);
    // As the tool bar's other buttons: at least 52 pixels, and as wide as the caption.
    btnLogbook->setMinimumWidth(std::max(52, btnLogbook->sizeHint().width()));
    btnLogbook->setFixedHeight(btnSavePicture->height());
    auto* layout = static_cast<QBoxLayout*>(ToolBar1->layout());
    // indexOf + 1 puts the button directly after btnSavePicture in the tool bar's layout.
    layout->insertWidget(layout->indexOf(btnSavePicture) + 1, btnLogbook);

    connect(miLogbook, &QAction::triggered, this, &TfrmMain::LogbookClick);
    connect(btnLogbook, &QToolButton::clicked, this, &TfrmMain::LogbookClick);
    connect(miAddToLogbook, &QAction::triggered, this, &TfrmMain::AddToLogbookClick);
    // The File item adds every log in the list; the context-menu item adds only the current row.
    connect(AddToLogbook1, &QAction::triggered, this, &TfrmMain::AddSelectedToLogbookClick);
}

// Opens the logbook on the first call and keeps it in m_logbook. A failure is remembered in
// m_logbookOffReason, so later calls return null at once without trying again, and they stay
// silent when quiet is true. The opening notice and the list of unreadable downloads are shown
// only on the call that opens it.
Logbook* TfrmMain::OpenedLogbook(bool quiet) {
    if (m_logbook) return m_logbook.get();
    if (!m_logbookOffReason.isEmpty()) {
        if (!quiet) m_prompts.showError(m_logbookOffReason);
        return nullptr;
    }
    LogbookOpening opening = OpenLogbook(DefaultLogbookPath(), DownloadArchiveFolder());
    QString notice = opening.notice;
    // The notice and the downloads that could not be read are joined, so one message covers both.
    if (!opening.problems.isEmpty()) {
        if (!notice.isEmpty()) notice += QStringLiteral("\r\n");
        notice += tr("These downloads could not be read into the logbook (they stay in the archive):\r\n%1")
                      .arg(opening.problems.join(QStringLiteral("\r\n")));
    }
    if (!notice.isEmpty()) m_prompts.showMessage(notice);
    // This first error is shown even when quiet is true; only later calls are silenced.
    if (!opening.book) {
        // Told once; the program goes on without it.
        m_logbookOffReason =
            tr("The logbook is off for this run; everything else works.\r\n%1").arg(opening.error);
        m_prompts.showError(m_logbookOffReason);
        return nullptr;
    }
    // m_logbook takes ownership of the opened book; every later call returns this same pointer.
    m_logbook = std::move(opening.book);
    return m_logbook.get();
}

void TfrmMain::LogbookClick() {
    Logbook* book = OpenedLogbook(false);
    if (!book) return;
    // The window is made once and kept. Later clicks only bring it to the front, and its units are
    // set only when it is created.
    if (!m_logbookWindow) {
        m_logbookWindow = new TfrmLogbook(*book, m_prompts, DownloadArchiveFolder(), this);
        m_logbookWindow->SetUnits(DisplayUnits(Units));
        connect(m_logbookWindow, &TfrmLogbook::openRequested, this,
                [this](const QList<qint64>& ids) { OpenLogbookLogs(ids); });
    }
    m_logbookWindow->show();
    m_logbookWindow->raise();
    m_logbookWindow->activateWindow();
}

void TfrmMain::LogbookAddDownload(const DownloadResult& result) {
    if (!result.decoded.hasLogs) return;
    // Quiet, so a logbook that is off does not raise an error for every download. Downloads
    // without logs never reach this point.
    Logbook* book = OpenedLogbook(true);
    if (!book) return;
    const LogbookChange change = AddDownloadToLogbook(*book, result, Link().DeviceName);
    if (!change.ok()) {
        m_prompts.showError(change.error);
        return;
    }
    // The window is reloaded only if it has ever been opened.
    if (m_logbookWindow) m_logbookWindow->Reload();
}

void TfrmMain::AddToLogbookClick() {
    QList<int> rows;
    // With an empty list, rows is empty and the "no log to add" message is shown.
    for (int i = 0; i < Logs.size(); ++i) rows << i;
    addListLogsToLogbook(rows);
}

void TfrmMain::AddSelectedToLogbookClick() {
    // currentRow is -1 when no row is selected, so nothing happens.
    const int row = lbMessurement->currentRow();
    if (row >= 0 && row < Logs.size()) addListLogsToLogbook({row});
}

// Splits the rows by fingerprint into ones the logbook already has and ones it wants. It then
// reads the saved file again and adds only the entries whose fingerprints are wanted, so what is
// stored matches the file on disk. For example, three rows where one fails BelongsInLogbook, one
// is known and one is new give known 1 and wanted 1.
void TfrmMain::addListLogsToLogbook(const QList<int>& rows) {
    Logbook* book = OpenedLogbook(false);
    if (!book) return;
    // The set drops repeated fingerprints, so two identical rows are added once.
    QSet<QByteArray> wanted;
    int known = 0;
    for (const int row : rows) {
        if (!BelongsInLogbook(Logs[row])) continue;
        const QByteArray fingerprint = LogFingerprint(Logs[row]);
        if (book->contains(fingerprint)) {
            ++known;
        } else {
            wanted.insert(fingerprint);
        }
    }
    // known decides the message: at least one row already present gives "Already in the logbook",
    // and none means no row qualified.
    if (wanted.isEmpty()) {
        m_prompts.showMessage(known > 0 ? tr("Already in the logbook.")
                                        : tr("There is no log to add: logs of fewer than 6 samples "
                                             "are not kept in the logbook."));
        return;
    }
    // The logbook keeps where each log is: the file as it is on disk.
    if (FileName.isEmpty()) {
        m_prompts.showMessage(
            tr("Save the logs to a file first: the logbook keeps the file each log "
               "is in."));
        return;
    }
    // Unsaved edits in memory can give fingerprints that match no entry in the file read here.
    SourceLogs read = ReadFileSource(FileName);
    if (!read.ok()) {
        m_prompts.showError(read.error);
        return;
    }
    QList<LogbookEntry> chosen;
    for (const LogbookEntry& e : read.source.logs) {
        // remove is true only on the first match, so each wanted fingerprint is taken once.
        // Whatever stays in wanted is a log that differs from the saved file.
        if (wanted.remove(e.fingerprint)) chosen.append(e);
    }
    read.source.logs = chosen;
    std::optional<LogbookAddResult> counts;
    // When nothing matched, add is not called and the totals start from a default
    // LogbookAddResult.
    if (!chosen.isEmpty()) {
        counts = book->add(read.source, true);
        if (!counts) {
            m_prompts.showError(book->error());
            return;
        }
    }
    LogbookAddResult total = counts.value_or(LogbookAddResult{});
    // The first pass's known count is added to add's own counts. For example, 2 known rows plus 1
    // added gives known 2 in the message.
    total.known += known;
    QString text = LogbookChangeText(total);
    if (!wanted.isEmpty()) {
        // "1 of the logs is", "2 of the logs are": two texts, the English has no translation.
        text += (wanted.size() == 1
                     ? tr("\r\n%n of the logs is not in %1 as it is saved: save the file, then add again.",
                          nullptr, int(wanted.size()))
                     : tr("\r\n%n of the logs are not in %1 as it is saved: save the file, then add again.",
                          nullptr, int(wanted.size())))
                    .arg(FileName);
    }
    m_prompts.showMessage(text);
    if (m_logbookWindow) m_logbookWindow->Reload();
}

// Returns true only when at least one log was loaded and the list was replaced. It returns false
// when firmware work is running, the logbook is off, every entry fails, or SaveChangesFirst
// refuses.
bool TfrmMain::OpenLogbookLogs(const QList<qint64>& ids) {
    if (m_firmwareBusy) return false;
    Logbook* book = OpenedLogbook(false);
    if (!book) return false;
    TData logs;
    QStringList names;
    QStringList problems;
    for (const qint64 id : ids) {
        const std::optional<LogbookEntry> entry = book->entry(id);
        if (!entry) {
            problems << tr("The logbook has no entry %1 any more.").arg(id);
            continue;
        }
        LogbookLog read = LoadLogbookLog(*entry);
        if (!read.ok()) {
            problems << read.error;
            continue;
        }
        logs.append(std::move(read.log));
        names.append(read.name);
    }
    // When every id failed, all the problems go into one error and the list is left untouched.
    if (logs.isEmpty()) {
        m_prompts.showError(problems.join(QStringLiteral("\r\n")));
        return false;
    }
    // The save question comes only after loading succeeds, so a failed load never asks about
    // saving.
    if (!SaveChangesFirst()) return false;
    // As File, Open replaces the list; the logs come from several places, so there is no file.
    ShowCharts();
    m_chart->HideMeasurement();
    // Each log gets one source of kind Logbook with an empty path, so sources has the same count
    // as logs.
    std::vector<LogSource> sources(size_t(logs.size()), LogSource{LogSource::Kind::Logbook, QString()});
    // The list gets an empty file name and the Logbook origin, and Document.notes() is passed
    // along.
    ReplaceLogs(std::move(logs), names, std::move(sources), QString(), LogDocument::Origin::Logbook,
                Document.notes());
    // For a partial load, the error follows the shown logs; for example, 3 ids with one gone gives
    // "1 of 3 logs could not be opened".
    if (!problems.isEmpty()) {
        m_prompts.showError(tr("%1 of %2 logs could not be opened:\r\n%3")
                                .arg(problems.size())
                                .arg(ids.size())
                                .arg(problems.join(QStringLiteral("\r\n"))));
    }
    return true;
}
