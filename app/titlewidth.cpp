#include "app/titlewidth.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QSpacerItem>
#include <QWidget>

namespace {
// Close (and often minimise and maximise) buttons, the icon and the frame of a title bar.
constexpr int kTitleBarChromePx = 150;
}  // namespace

int TitleWidthHint(const QString& title) {
    // The platform adds the application's title to every other window title.
    QString shown = title;
    const QString application = QGuiApplication::applicationDisplayName();
    if (!application.isEmpty() && !shown.endsWith(application))
        shown += QStringLiteral(" \u2014 ") + application;
    QFont font = QApplication::font();
    font.setBold(true);  // most window managers draw titles bold
    return QFontMetrics(font).horizontalAdvance(shown) + kTitleBarChromePx;
}

void WidenForTitle(QWidget& window) {
    // A spacer as wide as the title: the layout, also a fixed-size one, then keeps the window
    // at least that wide.
    const int width = TitleWidthHint(window.windowTitle());
    auto* spacer = new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (auto* grid = qobject_cast<QGridLayout*>(window.layout())) {
        grid->addItem(spacer, grid->rowCount(), 0, 1, grid->columnCount());
    } else if (auto* box = qobject_cast<QBoxLayout*>(window.layout())) {
        box->addItem(spacer);
    } else {
        delete spacer;
        window.setMinimumWidth(width);
    }
}
