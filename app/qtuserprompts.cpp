/*
 * Implements UserPrompts with Qt dialogs, each parented through owner(). Every public method first
 * checks m_closing. closeAll sets that flag and nothing clears it; once it is set, each method
 * returns its refusal without showing anything. Both confirm variants go through confirmBox and
 * differ only in the default button. Both file dialogs go through runFileDialog. Colours travel as
 * integers with red in the low byte and blue in bits 16 to 23.
 */
#include "app/qtuserprompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include "app/messagedialog.h"
#include "app/titlewidth.h"
#include "support/paths.h"

namespace {

// Gives tr() the QtUserPrompts translation context in code that is not a QObject.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(QtUserPrompts)
};

constexpr int kConfirmBoxMinWidthPx = 300;
}  // namespace

QStringList ToQtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Parts are read in pairs, description then patterns. A trailing unpaired part is dropped, and
    // an empty string gives no filters. For example, "Logs|*.a;*.b" becomes "Logs (*.a *.b)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + patterns + QStringLiteral(")");
    }
    return out;
}

void RejectOpenDialogs() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(w);
        if (dialog && dialog->isVisible() && dialog->isModal()) dialog->reject();
    }
}

QWidget* QtUserPrompts::owner() const {
    // A question belongs to the window the user works in (the logbook, a dialog): it comes up
    // above that window instead of raising the main window over it.
    if (QWidget* active = QApplication::activeWindow()) return active;
    return m_parent;
}

void QtUserPrompts::closeAll() {
    // The flag is set before the dialogs are rejected, so any prompt that a rejected dialog's
    // handler tries to raise is already refused.
    m_closing = true;
    RejectOpenDialogs();
}

void QtUserPrompts::showMessage(const QString& text) {
    if (m_closing) return;
    QMessageBox box(QMessageBox::Information, ApplicationTitle(), text, QMessageBox::Ok, owner());
    WidenForTitle(box);
    box.exec();
}

void QtUserPrompts::showError(const QString& text) {
    if (m_closing) return;
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), text, QMessageBox::Ok, owner());
    WidenForTitle(box);
    box.exec();
}

bool QtUserPrompts::confirm(const QString& message, const QString& acceptCaption,
                            const QString& refuseCaption, const QString& title) {
    return confirmBox(message, acceptCaption, refuseCaption, title, true);
}

bool QtUserPrompts::confirmDestructive(const QString& message, const QString& acceptCaption,
                                       const QString& refuseCaption, const QString& title) {
    return confirmBox(message, acceptCaption, refuseCaption, title, false);
}

bool QtUserPrompts::confirmBox(const QString& message, const QString& acceptCaption,
                               const QString& refuseCaption, const QString& title, bool acceptIsDefault) {
    if (m_closing) return false;
    QMessageBox box(QMessageBox::Question, title, message, QMessageBox::NoButton, owner());
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    QPushButton* accept = box.addButton(acceptCaption, QMessageBox::AcceptRole);
    QPushButton* refuse = box.addButton(refuseCaption, QMessageBox::RejectRole);
    // Escape maps to refuse, and the result compares the clicked button with accept, so closing
    // the box any other way counts as a refusal.
    box.setDefaultButton(acceptIsDefault ? accept : refuse);
    box.setEscapeButton(refuse);
    // At least 300 pixels wide as a whole: a spacer across the box's grid, so the icon and the
    // text keep their places (a minimum width on every label would go to the icon too).
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(kConfirmBoxMinWidthPx, 0, QSizePolicy::Minimum, QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    WidenForTitle(box);
    box.exec();
    return box.clickedButton() == accept;
}

SaveChangesAnswer QtUserPrompts::askSaveChanges(const QString& question) {
    if (m_closing) return SaveChangesAnswer::Cancel;
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), question, QMessageBox::NoButton, owner());
    box.setInformativeText(Texts::tr("Your changes are lost if you discard them."));
    // Standard buttons, so the platform puts them in its order; the texts are the same everywhere.
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.button(QMessageBox::Save)->setText(Texts::tr("&Save"));
    box.button(QMessageBox::Discard)->setText(Texts::tr("&Discard"));
    box.button(QMessageBox::Cancel)->setText(Texts::tr("Cancel"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    WidenForTitle(box);
    // Any result other than Save or Discard, such as Escape or closing the box, becomes Cancel.
    switch (box.exec()) {
        case QMessageBox::Save:
            return SaveChangesAnswer::Save;
        case QMessageBox::Discard:
            return SaveChangesAnswer::Discard;
        default:
            return SaveChangesAnswer::Cancel;
    }
}

namespace {
// The 1-based index of a filter the dialog reports: as given, or (some Qt versions, with the
// patterns hidden) as shown, without its "(patterns)".
int filterIndexOf(const QStringList& filters, const QString& reported) {
    for (int i = 0; i < filters.size(); ++i) {
        const QString& f = filters[i];
        // For example, "Altitude log (*.vul)" matches a reported "Altitude log". A filter without
        // " (" gives lastIndexOf -1, and left(-1) returns the whole string. A result of 0 means no
        // filter matched.
        if (f == reported || f.left(f.lastIndexOf(QStringLiteral(" ("))) == reported) return i + 1;
    }
    return 0;
}

std::optional<FileDialogResult> runFileDialog(QWidget* parent, const FileDialogRequest& r, bool save) {
    QFileDialog dialog(parent, r.title);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = ToQtNameFilters(r.filter);
    dialog.setNameFilters(filters);
    // An index outside 1..count leaves the filter choice to the dialog.
    if (r.filterIndex >= 1 && r.filterIndex <= filters.size())
        dialog.selectNameFilter(filters[r.filterIndex - 1]);
    // Without a folder of its own the dialog opens where the last one was left, as the system's
    // dialogs do, and first in the documents folder (not wherever the program was started).
    static QString lastFolder;
    if (!r.initialFolder.isEmpty()) {
        dialog.setDirectory(r.initialFolder);
    } else {
        dialog.setDirectory(lastFolder.isEmpty() ? DocumentsFolder() : lastFolder);
    }
    if (!r.defaultExtension.isEmpty()) dialog.setDefaultSuffix(r.defaultExtension);
    if (!r.fileName.isEmpty()) dialog.selectFile(r.fileName);
    if (r.nameForFilter) {
        // This runs during exec(), while the captured locals still exist. When the user picks
        // another filter, the caller may supply a new file name from the 1-based filter index and
        // the current name; an empty answer keeps the name.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
            const int index = filterIndexOf(filters, filter);
            const QStringList chosen = dialog.selectedFiles();
            const QString current = chosen.isEmpty() ? QString() : QFileInfo(chosen.first()).fileName();
            const QString name = r.nameForFilter(index, current);
            if (!name.isEmpty()) dialog.selectFile(name);
        });
    }
    // Cancelling, or accepting with no file, gives nullopt and leaves lastFolder unchanged.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    lastFolder = QFileInfo(dialog.selectedFiles().first()).absolutePath();
    return FileDialogResult{dialog.selectedFiles().first(),
                            filterIndexOf(filters, dialog.selectedNameFilter())};
}
}  // namespace

std::optional<FileDialogResult> QtUserPrompts::openFile(const FileDialogRequest& request) {
    if (m_closing) return std::nullopt;
    return runFileDialog(owner(), request, false);
}

std::optional<FileDialogResult> QtUserPrompts::saveFile(const FileDialogRequest& request) {
    if (m_closing) return std::nullopt;
    return runFileDialog(owner(), request, true);
}

std::optional<quint32> QtUserPrompts::chooseColor(quint32 initialColor, const QString& caption) {
    if (m_closing) return std::nullopt;
    // For example, 0x00336699 gives red 0x99, green 0x66 and blue 0x33; the return line packs the
    // colour back the same way.
    const QColor initial(initialColor & 0xFF, (initialColor >> 8) & 0xFF, (initialColor >> 16) & 0xFF);
    const QColor c = QColorDialog::getColor(initial, owner(), caption);
    // getColor returns an invalid colour when the user cancels.
    if (!c.isValid()) return std::nullopt;
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

bool QtUserPrompts::showNotice(const QString& text) {
    if (m_closing) return false;
    return TfrmMessage::ShowModal(text, owner());
}
