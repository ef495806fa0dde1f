#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

/// The notice window: a text, an "Ok" button and a box that stops later notices.
class TfrmMessage : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMessage(const QString& text, QWidget* parent = nullptr);

    /// Shows the notice modally; returns whether "Do not show this message in future" was ticked.
    static bool ShowModal(const QString& text, QWidget* parent);

    QLabel* Label1 = nullptr;
    QPushButton* Button1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
};
