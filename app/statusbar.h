#pragma once

#include <QList>
#include <QWidget>

class QLabel;

/// The status bar: five panels of 150, 150, 400, 70 and 50 pixels; a panel grows where the texts
/// it shows need more in the user's language.
class TStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit TStatusBar(QWidget* parent = nullptr);
    static constexpr int kPanelCount = 5;

    /// How long a message of showMessage stays.
    static constexpr int kMessageMs = 5000;

    QString panelText(int panel) const;
    /// Shows text in the panel; a text longer than the panel is whole in its tooltip.
    void setPanelText(int panel, const QString& text);
    /// Says what a command did: the text stays for durationMs, unless something else was shown
    /// in the panel meanwhile.
    void showMessage(int panel, const QString& text, int durationMs = kMessageMs);
    int panelWidth(int panel) const;
    /// Widens the panel (never narrows it) so that each of texts shows whole; the panels to its
    /// right move along.
    void fitPanel(int panel, const QStringList& texts);
    QLabel* panel(int index) const { return m_panels[index]; }

private:
    void placePanels();
    void showText(QLabel* label, const QString& text);

    QList<QLabel*> m_panels;
    QList<int> m_widths;
    int m_messageSerial[kPanelCount] = {};  // the newest message of each panel
};
