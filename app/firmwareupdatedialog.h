#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

/// The warning before a firmware update: handle with care, it may take up to 10 minutes, do not
/// disconnect or power down. "Start update" accepts, "Cancel" (the initial focus) refuses.
class TfrmFirmwareUpdate : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFirmwareUpdate(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* btStart = nullptr;
    QPushButton* btCancel = nullptr;
};

/// Shows the warning modally, centred on parent; true when the user chose "Start update".
bool ConfirmFirmwareUpdate(QWidget* parent);
