#include "app/titlewidth.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {
// Close (and often minimise and maximise) buttons, the icon and the frame of a title bar.
constexpr int kTitleBarChromePx = 150;
}  // namespace

int TitleWidthHint(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);  // most window managers draw titles bold
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarChromePx;
}

void WidenMessageBoxForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const int width = TitleWidthHint(box.windowTitle());
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}
