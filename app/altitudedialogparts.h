#pragma once
// Pieces the altitude dialogs (reference, QNH, drift correction) are built of alike.

class QHBoxLayout;
class QLabel;
class QPushButton;

/// The worked-out text under the fields: wrapped at widthPx, room for three lines from the start
/// so the dialog does not jump as the text grows.
QLabel* NewAltitudeInfoLabel(int widthPx);

/// OK (the default button) and Cancel at the right; the buttons are returned through ok and cancel.
QHBoxLayout* NewOkCancelRow(QPushButton** ok, QPushButton** cancel);
