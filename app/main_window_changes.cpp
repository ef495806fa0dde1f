// Unsaved changes of the log list: which commands change it, the caption's "*", and the question
// before anything replaces the list or closes the window.
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "app/main_window.h"
#include "files/fileformat.h"
#include "support/userprompts.h"

void TfrmMain::MarkLogsChanged() {
    m_logsChanged = true;
    followChangesInCaption();
}

void TfrmMain::MarkLogsSaved() {
    m_logsChanged = false;
    // The notes' own flag: typing sets it, loading a text (setPlainText) clears it.
    edNotes->document()->setModified(false);
    followChangesInCaption();
}

bool TfrmMain::LogsChanged() const { return m_logsChanged || edNotes->document()->isModified(); }

void TfrmMain::followChangesInCaption() {
    if (LogsChanged() != m_captionShowsChanged) UpdateCaption();
}

QString TfrmMain::SaveChangesQuestion() const {
    if (!FileName.isEmpty()) return tr("Save changes to %1?").arg(QFileInfo(FileName).fileName());
    return !m_listOrigin.isEmpty() ? m_listOrigin : tr("Save changes to the logs?");
}

bool TfrmMain::SaveChangesFirst() {
    if (m_terminating || !LogsChanged()) return true;
    switch (m_prompts.askSaveChanges(SaveChangesQuestion())) {
        case SaveChangesAnswer::Save:
            miSaveClick();
            // A cancelled dialog, a failed write or an export (CSV, XML) leaves the list unsaved.
            return !LogsChanged();
        case SaveChangesAnswer::Discard:
            return true;
        case SaveChangesAnswer::Cancel:
            break;
    }
    return false;
}

bool TfrmMain::OpenReplacesList(const QString& path) {
    return OpenFormatForPath(path) == OpenFormat::LogFile;
}
