#pragma once

#include <QString>

/// Text from outside the program (a log name from a file, a device's reply, a process name from
/// /proc, a web page) made safe to print on a terminal: every control character (C0, DEL, C1)
/// is spelled out as "\x1B", so an escape sequence cannot retitle, clear or recolour the user's
/// terminal, and a tab or line break cannot break a table apart. Everything else is kept.
QString EscapeControlChars(const QString& text);
