#pragma once

#include <QString>

class QMessageBox;

/// The width a window needs so the window manager can show its title in full: the text in
/// the title font plus room for the window buttons.
int TitleWidthHint(const QString& title);

/// Widens a message box whose text is shorter than its title; the box sizes itself from its
/// text and buttons only, so a short text would cut the title off.
void WidenMessageBoxForTitle(QMessageBox& box);
