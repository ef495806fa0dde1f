/*
 * Lays out five sunken labels side by side in a fixed-height strip. Each label's slot width is
 * kept in m_widths, and placePanels turns those widths into geometries; it runs again whenever
 * fitPanel widens a slot. All text goes through showText, which adds a tooltip when the text is
 * cut. showMessage numbers each message per panel so that its timer clears only the newest one.
 */
#include "app/statusbar.h"

#include <QLabel>
#include <QTimer>

namespace {
constexpr int kPanelWidths[TStatusBar::kPanelCount] = {150, 150, 400, 70, 50};
constexpr int kHeight = 22;
}  // namespace

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    for (int i = 0; i < kPanelCount; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setIndent(3);
        label->setTextFormat(Qt::PlainText);  // file names and device texts are never markup
        m_panels << label;
        m_widths << kPanelWidths[i];
    }
    placePanels();
}

void TStatusBar::placePanels() {
    int left = 0;
    for (int i = 0; i < kPanelCount; ++i) {
        // Each label sits one pixel below the top and leaves two pixels before the next slot. For
        // example, a 150-pixel slot at 0 gives a 148-pixel label, and the next slot starts at 150.
        m_panels[i]->setGeometry(left, 1, m_widths[i] - 2, kHeight - 2);
        left += m_widths[i];
    }
}

void TStatusBar::fitPanel(int panel, const QStringList& texts) {
    if (panel < 0 || panel >= kPanelCount) return;
    QLabel* label = m_panels[panel];
    // The label's frame and indent, beside the room its text gets.
    const int extra = label->width() - label->contentsRect().width() + label->indent() + 2;
    int needed = 0;
    for (const QString& text : texts) needed = qMax(needed, label->fontMetrics().horizontalAdvance(text));
    // qMax keeps the width from ever shrinking, and an empty list of texts leaves it as it was.
    m_widths[panel] = qMax(m_widths[panel], needed + extra);
    placePanels();
}

QString TStatusBar::panelText(int panel) const {
    // value() gives nullptr for an index outside the list, so such a panel reads as empty.
    return m_panels.value(panel) ? m_panels[panel]->text() : QString();
}

void TStatusBar::setPanelText(int panel, const QString& text) {
    if (panel >= 0 && panel < kPanelCount) showText(m_panels[panel], text);
}

// A long message (a file path, a device's error) is cut at the panel's edge; its tooltip keeps it.
void TStatusBar::showText(QLabel* label, const QString& text) {
    label->setText(text);
    const int room = label->contentsRect().width() - label->indent();
    label->setToolTip(label->fontMetrics().horizontalAdvance(text) > room ? text : QString());
}

int TStatusBar::panelWidth(int panel) const { return m_widths[panel]; }

void TStatusBar::showMessage(int panel, const QString& text, int durationMs) {
    if (panel < 0 || panel >= kPanelCount) return;
    QLabel* label = m_panels[panel];
    showText(label, text);
    const int serial = ++m_messageSerial[panel];
    QTimer::singleShot(durationMs, label, [this, panel, serial, label, text] {
        // With two messages in a row, the first timer finds the serial moved on and leaves the
        // second alone. The text check also keeps a setPanelText made in the meantime, which does
        // not bump the serial.
        if (serial == m_messageSerial[panel] && label->text() == text) showText(label, QString());
    });
}
