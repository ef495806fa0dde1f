#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

/// Shows what the connection check finds about the serial ports, with the fixes.
class TfrmConnectionCheck : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConnectionCheck(QWidget* parent = nullptr);

    void btnCheckAgainClick();

    QPlainTextEdit* edReport = nullptr;
    QPushButton* btnCheckAgain = nullptr;
    QPushButton* btnCopy = nullptr;
    QPushButton* btnClose = nullptr;
};

/// Runs the check and shows it modally.
void ShowConnectionCheck(QWidget* parent);
