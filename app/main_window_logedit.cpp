// Editing the log list: delete a log, split it at the chart's split lines, clear those lines.
// None of it touches the device or a file; the document makes the change and the views follow.
#include "app/main_window.h"
#include "widgets/tcolorlistbox.h"

int TfrmMain::validSelection() const {
    const int row = lbMessurement->currentRow();
    return row >= 0 && row < lbMessurement->count() && row < Logs.size() ? row : -1;
}

void TfrmMain::Deletelog1Click() {
    const int i = validSelection();
    if (i >= 0) Document.remove(i);
}

void TfrmMain::Splitlog1Click() {
    const int i = validSelection();
    if (i >= 0) Document.split(i);
}

void TfrmMain::Clearsplitlines1Click() { Document.setSplitLines({}); }
