#include "app/statusbar.h"

#include <QLabel>
#include <QTimer>

namespace {
constexpr int kPanelWidths[TStatusBar::kPanelCount] = {150, 150, 400, 70, 50};
constexpr int kHeight = 22;
}  // namespace

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    int left = 0;
    for (int i = 0; i < kPanelCount; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setIndent(3);
        label->setTextFormat(Qt::PlainText);  // file names and device texts are never markup
        label->setGeometry(left, 1, kPanelWidths[i] - 2, kHeight - 2);
        m_panels << label;
        left += kPanelWidths[i];
    }
}

QString TStatusBar::panelText(int panel) const {
    return m_panels.value(panel) ? m_panels[panel]->text() : QString();
}

void TStatusBar::setPanelText(int panel, const QString& text) {
    if (panel >= 0 && panel < kPanelCount) m_panels[panel]->setText(text);
}

int TStatusBar::panelWidth(int panel) const { return kPanelWidths[panel]; }

void TStatusBar::showMessage(int panel, const QString& text, int durationMs) {
    if (panel < 0 || panel >= kPanelCount) return;
    QLabel* label = m_panels[panel];
    label->setText(text);
    const int serial = ++m_messageSerial[panel];
    QTimer::singleShot(durationMs, label, [this, panel, serial, label, text] {
        if (serial == m_messageSerial[panel] && label->text() == text) label->clear();
    });
}
