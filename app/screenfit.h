#pragma once

#include <QObject>

class QWidget;

/// Brings a window inside its screen's available area (the screen less its panels): no larger
/// than the area, with its frame (title bar and close box included) inside it. A size
/// remembered from a larger screen is taken down to this one; a maximised or full-screen window
/// is the desktop's business. centre: in the middle of the area, else moved only as far as needed.
void FitOnScreen(QWidget& window, bool centre = false);

/// Fits every window of the program as it is shown (the main window, the logbook, the flight
/// summary, dialogs), and once more when the desktop has framed it: before that, the frame's
/// size is only an estimate. Installed on the application by the program.
class ScreenFit : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
