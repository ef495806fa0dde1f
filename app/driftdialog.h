#pragma once

#include <QDialog>
#include <QString>
#include <functional>

#include "app/referencedialog.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

/// "Correct drift": two points of the log with their known elevations. It opens on the first
/// and the last sample at the same elevation (a round trip); under the fields it says what the
/// correction comes to, worked out anew at every change. Samples count from 1 here, as the list
/// of samples a user reads does.
class TfrmDriftCorrection : public QDialog {
    Q_OBJECT
public:
    /// One of the two points: its sample (from 0) and its elevation in the field's unit.
    struct Point {
        int sample = 0;
        double elevation = 0;
    };
    /// timeOf gives the time text of a sample (from 0); describe turns the two points into the
    /// text under the fields.
    TfrmDriftCorrection(int sampleCount, std::function<QString(int)> timeOf,
                        const TfrmAltitudeReference::Field& elevation,
                        std::function<QString(Point, Point)> describe, QWidget* parent = nullptr);

    Point First() const;
    Point Second() const;

    QSpinBox* edFromSample = nullptr;
    QLabel* lbFromTime = nullptr;
    QDoubleSpinBox* edFromElevation = nullptr;
    QSpinBox* edToSample = nullptr;
    QLabel* lbToTime = nullptr;
    QDoubleSpinBox* edToElevation = nullptr;
    QLabel* lbInfo = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void pointsChange();

    std::function<QString(int)> m_timeOf;
    std::function<QString(Point, Point)> m_describe;
};
