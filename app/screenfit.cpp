/*
 * Keeps top-level windows inside their screen's available area. FitOnScreen shrinks a window to
 * the area less its frame and moves the frame inside it. ScreenFit, installed as an event filter,
 * runs FitOnScreen when a plain, dialog or tool window is shown, and again kFramedAfterMs later,
 * once the real frame can be measured. Until then frameOf supplies an estimated frame.
 */
#include "app/screenfit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

// A frame the desktop has not drawn yet: room for a usual title bar and borders.
constexpr QMargins kUsualFrame(6, 32, 6, 6);
// The desktop frames a new window within moments of showing it.
constexpr int kFramedAfterMs = 250;

QMargins frameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    // The margins are the gaps between the outer frame and the client rectangle; they are all zero
    // until the desktop has framed the window.
    const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(),
                         frame.right() - inner.right(), frame.bottom() - inner.bottom());
    if (!known.isNull()) return known;
    // Platforms without window decorations (offscreen) have none to allow for.
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal") ? QMargins()
                                                                                          : kUsualFrame;
}

// Popups, tool tips, splash screens and child widgets are left where they are.
bool isFittedKind(const QWidget& w) {
    const Qt::WindowType type = w.windowType();
    return w.isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool);
}

}  // namespace

void FitOnScreen(QWidget& window, bool centre) {
    if (window.isMaximized() || window.isFullScreen()) return;
    const QScreen* screen = window.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    const QSize room = area.size().shrunkBy(frame);
    // The minimum size wins over the room, so a window whose minimum exceeds the area still
    // overflows it.
    const QSize size = window.size().boundedTo(room).expandedTo(window.minimumSize());
    if (size != window.size()) window.resize(size);

    const QSize outer = size.grownBy(frame);
    QPoint at = window.pos();  // a window's position is its frame's
    if (centre)
        at =
            area.topLeft() + QPoint((area.width() - outer.width()) / 2, (area.height() - outer.height()) / 2);
    // QRect::right() is left + width - 1, hence the + 1. With an area 1920 wide at 0, an outer
    // width of 1000 and x at 1500, x becomes 920. If the frame is wider than the area, the upper
    // bound would fall below left, and max makes left win instead.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
    if (at != window.pos()) window.move(at);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* window = static_cast<QWidget*>(watched);
        if (isFittedKind(*window)) {
            FitOnScreen(*window);
            // The QPointer catches a window deleted during the delay; a window hidden by then is
            // not touched.
            QTimer::singleShot(kFramedAfterMs, window, [w = QPointer<QWidget>(window)] {
                if (w && w->isVisible()) FitOnScreen(*w);
            });
        }
    }
    // The base filter returns false, so the show event still reaches the window.
    return QObject::eventFilter(watched, event);
}
