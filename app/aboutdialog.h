#pragma once

#include <QDialog>

class QLabel;
class QFrame;
class QToolButton;

/// The information text of the about box: the program's version and build date, then the
/// connected device's hardware, firmware, memory-chip and serial-number lines (empty lines
/// when no device has reported its status).
QString AboutInformationText(const QString& hwText, const QString& fwText, const QString& eeText,
                             const QString& snText);

/// The about box: no title bar, a thin lowered frame; a click anywhere but its buttons and
/// its web link closes it. From the keyboard: Tab goes through the buttons and the link, Enter
/// presses the one with the focus (OK at first), Escape closes.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(const QString& informationText, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* Label3 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* LinkLabel1 = nullptr;

    void SpeedButton1Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_information;
};
