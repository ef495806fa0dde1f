/*
 * Draws a strip of flat tabs over a page widget and keeps the tab state as parallel lists:
 * captions and enabled flags, indexed by tab, plus the current index. tabRect works out each tab's
 * place from the font on every call, and painting and hit-testing both use it, so what is drawn
 * and what is clicked agree. The page fills the area below the 26-pixel strip, and an optional
 * corner widget sits at the strip's right end. Only a mouse press emits currentChanged;
 * setCurrentIndex changes the tab silently.
 */
#include "widgets/ttabcontrol.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kTabGap = 2;
constexpr int kTabPadding = 24;  // text to tab edges, both sides together
constexpr int kMinTabWidth = 80;
}  // namespace

TTabControl::TTabControl(QWidget* parent) : QWidget(parent), m_page(new QWidget(this)) {
    m_page->setObjectName(QStringLiteral("page"));
}

int TTabControl::addTab(const QString& caption) {
    m_captions << caption;
    m_enabled << true;
    // The first tab added becomes current; with no tabs the current index stays -1.
    if (m_current < 0) m_current = 0;
    update();
    return count() - 1;
}

void TTabControl::setTabEnabled(int index, bool enabled) {
    if (index < 0 || index >= count()) return;
    m_enabled[index] = enabled;
    update();
}

// Indices out of range read as disabled.
bool TTabControl::isTabEnabled(int index) const { return m_enabled.value(index, false); }

void TTabControl::setCurrentIndex(int index) {
    if (index < 0 || index >= count()) return;
    m_current = index;
    update();
}

QRect TTabControl::tabRect(int index) const {
    if (index < 0 || index >= count()) return QRect();
    const QFontMetrics fm(font());
    int x = kTabGap;
    // Tabs are laid out from x = 2, each max(80, text width + 24) wide with 2-pixel gaps; texts 40
    // and 100 wide give a tab of 80 at x = 2 and one of 124 at x = 84.
    for (int i = 0;; ++i) {
        const int w = std::max(kMinTabWidth, fm.horizontalAdvance(m_captions[i]) + kTabPadding);
        if (i == index) return QRect(x, 2, w, stripHeight() - 4);
        x += w + kTabGap;
    }
}

int TTabControl::tabAt(const QPoint& pos) const {
    for (int i = 0; i < count(); ++i) {
        if (tabRect(i).contains(pos)) return i;
    }
    return -1;
}

void TTabControl::setCornerWidget(QWidget* widget) {
    m_corner = widget;
    if (widget) widget->setParent(this);
    placeCorner();
}

void TTabControl::placeCorner() {
    if (!m_corner) return;
    // The strip's height: a corner whose contents come and go keeps its place.
    const int w = std::max(m_corner->sizeHint().width(), m_corner->minimumWidth());
    // 24 pixels high, centred in the strip: (26 - 24) / 2 = 1.
    const int h = stripHeight() - 2;
    m_corner->setGeometry(width() - w - kTabGap, (stripHeight() - h) / 2, w, h);
}

void TTabControl::resizeEvent(QResizeEvent*) {
    // A widget shorter than the strip gets a page of height 0.
    m_page->setGeometry(0, stripHeight(), width(), qMax(0, height() - stripHeight()));
    placeCorner();
}

void TTabControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const int i = tabAt(event->position().toPoint());
    // Presses that miss every tab, or that land on a disabled tab or the current one, change
    // nothing and emit nothing.
    if (i < 0 || !m_enabled[i] || i == m_current) return;
    m_current = i;
    update();
    Q_EMIT currentChanged(i);
}

void TTabControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    p.fillRect(QRect(0, 0, width(), stripHeight()), pal.color(QPalette::Window));
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        const bool current = i == m_current;
        p.fillRect(r, current ? pal.color(QPalette::Highlight) : pal.color(QPalette::Button));
        p.setPen(pal.color(QPalette::Mid));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(!m_enabled[i] ? pal.color(QPalette::Disabled, QPalette::ButtonText)
                 : current     ? pal.color(QPalette::HighlightedText)
                               : pal.color(QPalette::ButtonText));
        p.drawText(r, Qt::AlignCenter, m_captions[i]);
    }
}
