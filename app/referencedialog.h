#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QDoubleSpinBox;
class QLabel;
class QPushButton;

/// The one number an altitude reference needs: the elevation of a point ("Set altitude here")
/// or the QNH ("Set QNH"). Below the field the dialog says what the number gives, worked out
/// anew at every change (the heights the log will show, or why the reference cannot be kept).
class TfrmAltitudeReference : public QDialog {
    Q_OBJECT
public:
    /// The field: its range, decimals, unit suffix (" m", " hPa") and first value.
    struct Field {
        double minimum = 0;
        double maximum = 0;
        int decimals = 0;
        QString suffix;
        double value = 0;
    };
    /// describe turns a value of the field into the text under it.
    TfrmAltitudeReference(const QString& title, const QString& prompt, const Field& field,
                          std::function<QString(double)> describe, QWidget* parent = nullptr);

    double Value() const;

    QLabel* lbPrompt = nullptr;
    QDoubleSpinBox* edValue = nullptr;
    QLabel* lbInfo = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void edValueChange();

    std::function<QString(double)> m_describe;
};
