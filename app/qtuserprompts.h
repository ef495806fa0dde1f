#pragma once

#include "support/userprompts.h"

class QWidget;

/// The real dialogs: message boxes titled "Altitude meter", the confirm box, file and colour
/// dialogs.
class QtUserPrompts : public UserPrompts {
public:
    /// Dialogs belong to the active window of the program, else to parent (the main window).
    void setParentWidget(QWidget* parent) { m_parent = parent; }

    /// The program is closing (a termination signal): every open dialog is closed as if the user
    /// refused it, and from now on no question is shown; each is answered with its refusal
    /// (messages are not shown, confirms are false, dialogs give nothing).
    void closeAll();
    bool closing() const { return m_closing; }

    void showMessage(const QString& text) override;
    void showError(const QString& text) override;
    bool confirm(const QString& message, const QString& acceptCaption, const QString& refuseCaption,
                 const QString& title) override;
    bool confirmDestructive(const QString& message, const QString& acceptCaption,
                            const QString& refuseCaption, const QString& title) override;
    SaveChangesAnswer askSaveChanges(const QString& question) override;
    std::optional<FileDialogResult> openFile(const FileDialogRequest& request) override;
    std::optional<FileDialogResult> saveFile(const FileDialogRequest& request) override;
    std::optional<quint32> chooseColor(quint32 initialColor, const QString& caption = QString()) override;
    bool showNotice(const QString& text) override;

private:
    /// The parent of a box or dialog: the program's active window, else the main window.
    QWidget* owner() const;
    bool confirmBox(const QString& message, const QString& acceptCaption, const QString& refuseCaption,
                    const QString& title, bool acceptIsDefault);

    QWidget* m_parent = nullptr;
    bool m_closing = false;
};

/// "Text|*.a;*.b|Text2|*.c" as Qt's name filters: "Text (*.a *.b)". Qt reads the patterns from
/// the last parentheses; the dialog hides them (HideNameFilterDetails), so it shows the texts as
/// they are, "Altitude log (*.vul)" and "CSV files (MS Excel style)" included.
QStringList ToQtNameFilters(const QString& filter);

/// Closes every visible modal dialog of the program as if the user had refused it. Windows that
/// cannot be closed half-way (the progress window) stay.
void RejectOpenDialogs();
