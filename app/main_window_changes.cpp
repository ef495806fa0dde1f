// Unsaved changes of the log list: the document's history says whether there are any; the
// caption's "*" follows it, and the question comes before anything replaces the list or closes
// the window.
#include <QFileInfo>

#include "app/main_window.h"
#include "files/fileformat.h"
#include "support/userprompts.h"

QString TfrmMain::SaveChangesQuestion() const {
    if (!FileName.isEmpty()) return tr("Save changes to %1?").arg(QFileInfo(FileName).fileName());
    // Each origin is a whole sentence in every language.
    switch (Document.origin()) {
        case LogDocument::Origin::Download:
            return tr("Save changes to the downloaded logs?");
        case LogDocument::Origin::Logbook:
            return tr("Save changes to the logs from the logbook?");
        case LogDocument::Origin::File:
        case LogDocument::Origin::None:
            break;
    }
    return tr("Save changes to the logs?");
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
