#pragma once

#include <QString>

class QWidget;

/// The width a window needs so the window manager can show its title in full: the text in
/// the title font (with the application's title the platform adds) plus room for the window
/// buttons.
int TitleWidthHint(const QString& title);

/// Widens a window (a message box, a dialog) whose contents are narrower than its title: such
/// windows size themselves from their contents only, so the title would be cut off.
void WidenForTitle(QWidget& window);
