// The file commands of the main window: open, append, save, save as, exports and the recent
// files. The formats themselves live in files/.
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QUrl>

#include "app/logtexts.h"
#include "app/main_window.h"
#include "app/notice.h"
#include "chart/backgroundpicture.h"
#include "chart/chartcontroller.h"
#include "chart/chartreadout.h"
#include "chart/tlogchart.h"
#include "files/csvimport.h"
#include "files/fileerrors.h"
#include "files/gpsimport.h"
#include "files/logfile.h"
#include "files/logwriter.h"
#include "model/logpalette.h"
#include "support/cp1250.h"
#include "support/textfiles.h"
#include "support/userprompts.h"
#include "widgets/tblockprogressbar.h"
#include "widgets/tcolorlistbox.h"
#include "widgets/ttabcontrol.h"

namespace {
// Index of the Notes tab: buildPages adds the pages as Charts, Notes, Terminal, so Notes is 1.
constexpr int kNotesPage = 1;
}  // namespace

void TfrmMain::AddLog(TMeas log, const QString& name) { Document.appendUnrecorded(std::move(log), name); }

QStringList TfrmMain::LogNames() const { return Document.names(); }

// Both values are capped at 1 << 30 before narrowing to int, so counts larger than an int holds do
// not wrap to negative values. Past the cap the bar stays at its end. repaint draws at once rather
// than waiting for the event loop.
void TfrmMain::showProgress(qint64 done, qint64 total) {
    ProgressBar1->setRange(0, int(qMin<qint64>(total, 1 << 30)));
    ProgressBar1->setPosition(int(qMin<qint64>(done, 1 << 30)));
    ProgressBar1->repaint();
}

// The dialog's choice is opened in place of the list or appended to it. Cancelling the file dialog
// or the save question leaves everything as it was, and only a file that opened goes into the
// recent files.
void TfrmMain::miOpenClick(bool append) {
    FileDialogRequest request;
    request.title = append ? tr("Append") : tr("Open");
    request.filter = OpenDialogFilter();
    request.defaultExtension = QStringLiteral("vul");
    const auto chosen = m_prompts.openFile(request);
    if (!chosen) return;
    // The save question comes only when OpenReplacesList says this file would replace the list;
    // appending never asks.
    if (!append && OpenReplacesList(chosen->path) && !SaveChangesFirst()) return;
    ShowCharts();
    if (OpenLogFile(chosen->path, append)) AddRecentFile(chosen->path);
}

bool TfrmMain::OpenLogFile(const QString& path, bool append) { return OpenLogFile(path, append, false); }

// Dispatches on the format OpenFormatForPath gives the path. Imports always add logs at the end of
// the document; a log file either replaces the whole document, device configuration included, or
// is appended to it. Each failure shows an error and returns false before the document changes.
bool TfrmMain::OpenLogFile(const QString& path, bool append, bool nameTheFile) {
    // A file named on the command line was not chosen in a dialog just now: its box says which.
    auto showError = [&](const QString& error) {
        m_prompts.showError(nameTheFile ? tr("%1 could not be opened:\r\n%2").arg(path, error) : error);
    };
    m_chart->HideMeasurement();
    switch (OpenFormatForPath(path)) {
        case OpenFormat::Unsupported:
            showError(UnsupportedFormatText());
            return false;
        case OpenFormat::CsvImport: {
            // An import always adds one log at the end, whatever the append flag.
            ProgressBar1->show();
            CsvImportResult result = LoadCsvImport(
                path, LogNames(), [this](qint64 done, qint64 total) { showProgress(done, total); });
            ProgressBar1->hide();
            if (!result.ok()) {
                showError(result.error);
                return false;
            }
            // The colour is the palette entry for the position the new log takes: with 3 logs
            // already listed it gets LogPalette(3).
            result.log.ChartColor = LogPalette(int(Logs.size()));
            // The imported log is in no log file yet: a change of the list.
            Document.append({std::move(result.log)}, {result.name}, {{LogSource::Kind::Import, path}},
                            tr("Import %1").arg(QFileInfo(path).fileName()));
            ShowFirstLog();
            return true;
        }
        case OpenFormat::GpsTrack: {
            // Like an import: a log per recording at the end, whatever the append flag.
            GpsImportResult result = LoadGpsImport(path, LogNames());
            if (!result.ok()) {
                showError(result.error);
                return false;
            }
            // Recording i gets the entry for Logs.size() + i, so two tracks added to three logs
            // get entries 3 and 4.
            for (qsizetype i = 0; i < result.logs.size(); ++i)
                result.logs[i].ChartColor = LogPalette(int(Logs.size() + i));
            Document.append(
                std::move(result.logs), result.names,
                std::vector<LogSource>(size_t(result.names.size()), {LogSource::Kind::Import, path}),
                tr("Import %1").arg(QFileInfo(path).fileName()));
            ShowFirstLog();
            if (!result.notes.isEmpty()) showDone(result.notes.join(QLatin1Char(' ')));
            return true;
        }
        case OpenFormat::LogFile: {
            LogFileReadContext context;
            // Tells the reader how many logs come before the file's own: zero when the file
            // replaces the list.
            context.existingCount = append ? int(Logs.size()) : 0;
            context.config = Config;
            LogFileResult result = LoadLogFile(path, context);
            if (!result.ok()) {
                showError(result.error);
                return false;
            }
            const std::vector<LogSource> sources(size_t(result.content.logs.size()),
                                                 LogSource{LogSource::Kind::File, path});
            // Only a replacing open takes over the file's Config; the append below carries it in
            // the document's edit instead.
            if (!append) {
                Config = result.content.config;
                ReplaceLogs(std::move(result.content.logs), result.content.names, sources, path,
                            LogDocument::Origin::File, result.content.notes);
                return true;
            }
            // The appended file's notes and configuration replace the list's, in the same step.
            Document.append(std::move(result.content.logs), result.content.names, sources,
                            tr("Append %1").arg(QFileInfo(path).fileName()),
                            LogDocument::Carried{result.content.notes, result.content.config});
            ShowFirstLog();
            return true;
        }
    }
    return true;
}

void TfrmMain::ReplaceLogs(TData logs, const QStringList& names, std::vector<LogSource> sources,
                           const QString& fileName, LogDocument::Origin origin, const QString& notes) {
    Document.replace(std::move(logs), names, std::move(sources), fileName, origin, notes);
}

// ShownLog = -1 leaves no log counted as drawn, so DrawLog draws the selected row afresh. The
// list's own signals are blocked while row 0 is chosen, but its selection model still reports the
// row to the document.
void TfrmMain::ShowFirstLog() {
    m_chart->ShownLog = -1;
    Document.setSplitLines({});  // they belong to the chart of a log that may be gone
    if (lbMessurement->count() > 0) {
        const QSignalBlocker block(lbMessurement);
        lbMessurement->setCurrentRow(0);
    }
    m_chart->DrawLog(false);
}

void TfrmMain::miSaveClick() {
    // Without a file name there is nothing to save into, so Save acts as Save as.
    if (FileName.isEmpty()) {
        miSaveAsClick();
        return;
    }
    ShowCharts();
    SaveLogFileAs(FileName, 0);
}

void TfrmMain::miSaveAsClick() {
    ShowCharts();
    FileDialogRequest request;
    request.title = tr("Save as");
    request.filter = SaveDialogFilter();
    request.filterIndex = kFilterVul;
    request.defaultExtension = QStringLiteral("vul");
    request.fileName = DefaultSaveName(FileName, QDateTime::currentDateTime());
    // Called by the save dialog when the user switches filter. m_saveNameRule gets the current
    // row's name, or an empty string when no row is current.
    request.nameForFilter = [this](int filterIndex, const QString& currentName) {
        const int row = lbMessurement->currentRow();
        return m_saveNameRule.onFilterChanged(filterIndex, currentName,
                                              row >= 0 ? lbMessurement->itemText(row) : QString());
    };
    const auto chosen = m_prompts.saveFile(request);
    if (!chosen) return;
    SaveLogFileAs(chosen->path, chosen->filterIndex);
}

// The format comes from the path; the chosen filter only picks the CSV style, Excel for
// kFilterCsvExcel and plain for any other index. Only a log file becomes the document's file and
// enters the recent files; an export leaves both alone.
bool TfrmMain::SaveLogFileAs(const QString& path, int filterIndex) {
    WriteLogsOptions options;
    options.csvStyle = filterIndex == kFilterCsvExcel ? CsvStyle::Excel : CsvStyle::Plain;
    const std::optional<SaveFormat> format = LogOutputFormat(path, options.csvStyle);
    if (!format) {
        m_prompts.showError(UnsupportedFormatText());
        return false;
    }
    // The log file and the XML export keep the names in Windows-1250, the log file the notes too.
    const bool logFile = IsLogFileFormat(*format);
    // Formats holding every log check the names, and for a log file the notes, against
    // Windows-1250 first. A refusal returns false before anything is written.
    if (HoldsEveryLog(*format) && !StorableTextsOrAgreed(logFile)) return false;
    if (logFile && HasImageReference(Logs)) ShowNotice(m_prompts, BackgroundImageNoticeText());
    options.log = lbMessurement->currentRow();
    options.progress = [this](qint64 done, qint64 total) { showProgress(done, total); };
    options.heights = ExportedHeights;
    // The progress bar shows for exports only; a log file is written without it.
    ProgressBar1->setVisible(!logFile);
    const QString error = WriteDocument(path, Document, options);
    ProgressBar1->hide();
    if (!error.isEmpty()) {
        m_prompts.showError(error);
        return false;
    }
    // Exports change neither the current file nor the recent files.
    if (!logFile) {
        showDone(tr("Exported to %1.").arg(QFileInfo(path).fileName()));
        return true;
    }
    AddRecentFile(path);
    Document.markSaved(path);
    showDone(tr("Saved to %1.").arg(QFileInfo(path).fileName()));
    return true;
}

bool TfrmMain::StorableTextsOrAgreed(bool withNotes) {
    // For an export the notes take no part, so only the names are checked.
    const QString notes = withNotes ? Document.notes() : QString();
    const QString question = UnstorableTextsQuestion(LogNames(), notes);
    if (question.isEmpty()) return true;
    // On refusal the Notes page comes forward when the notes hold characters Windows-1250 cannot
    // store, so the user can find them.
    if (!ConfirmBox(m_prompts, question, tr("Replace and save"), tr("Cancel"), tr("Save"))) {
        if (!CharactersOutsideCp1250(notes).isEmpty()) PageControl1->setCurrentIndex(kNotesPage);
        return false;
    }
    // The window shows what the file holds from now on (a step of its own: the save may fail).
    QStringList names;
    // Each name becomes its stored form, and the notes do too when they go into the file.
    // replaceTexts applies this as a single undoable edit.
    for (const QString& name : Document.names()) names << AsStoredInLogFile(name);
    Document.replaceTexts(names, withNotes ? AsStoredInLogFile(notes) : Document.notes(),
                          tr("Replace characters"));
    return true;
}

namespace {
// The local file of a drop, when it holds exactly one.
QString droppedFile(const QMimeData* data) {
    // Only a drop of exactly one local file counts; several URLs, none, or a non-local URL give an
    // empty path.
    if (!data || !data->hasUrls() || data->urls().size() != 1) return QString();
    const QUrl url = data->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}
}  // namespace

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
    const QString path = droppedFile(event->mimeData());
    // Accepted only for a file the window can open or a background picture, so any other drop is
    // refused while the drag is still in the air.
    if (!path.isEmpty() &&
        (OpenFormatForPath(path) != OpenFormat::Unsupported || IsBackgroundPicturePath(path)))
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty()) return;
    event->acceptProposedAction();
    if (IsBackgroundPicturePath(path)) {
        // A picture belongs to the log on the chart it was dropped on.
        const QPoint at = chartGlobal->mapFrom(this, event->position().toPoint());
        // A picture dropped while no log is selected, or outside the visible chart, is accepted
        // but changes nothing.
        const int i = validSelection();
        if (i >= 0 && chartGlobal->isVisibleTo(this) && chartGlobal->rect().contains(at))
            SetBackgroundPicture(i, path);
        return;
    }
    // A dropped log file acts like Open and never like Append: it asks to save first when it would
    // replace the list.
    if (OpenReplacesList(path) && !SaveChangesFirst()) return;
    ShowCharts();
    if (OpenLogFile(path, false)) AddRecentFile(path);
}

void TfrmMain::AddRecentFile(const QString& path) {
    // The menu is rebuilt only when add reports that the slots changed.
    if (RecentFileSlots.add(path)) RebuildRecentMenu();
}
