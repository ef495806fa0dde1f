/*
 * Copies text one UTF-16 unit at a time, writing each C0, DEL or C1 unit as "\x" plus two hex
 * digits.
 */
#include "support/controlchars.h"

QString EscapeControlChars(const QString& text) {
    static const char kHex[] = "0123456789ABCDEF";
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0)) {
            out += QStringLiteral("\\x");
            // u is below 0xA0 here, so u >> 4 stays within kHex; ESC (0x1B) gives "1B".
            out += QLatin1Char(kHex[u >> 4]);
            out += QLatin1Char(kHex[u & 0x0F]);
        } else {
            out += c;
        }
    }
    return out;
}
