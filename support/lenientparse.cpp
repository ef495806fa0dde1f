#include "support/lenientparse.h"

#include <limits>

namespace {

QString stripControl(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32) ++begin;
    while (end > begin && text[end - 1].unicode() <= 32) --end;
    return text.mid(begin, end - begin);
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

}  // namespace

namespace {
// The leading integer run, saturated at [min, max] instead of wrapping.
qint64 parseLeadingInteger(const QString& text, qint64 min, qint64 max) {
    const QString s = stripControl(text);
    qsizetype i = 0;
    // Only "-" is taken as a sign: "+5" stops at the "+" and reads 0.
    const bool negative = i < s.size() && s[i] == QLatin1Char('-');
    if (negative) ++i;
    // Accumulated as a negative number: its range reaches the minimum of a two's complement type.
    const qint64 limit = negative ? min : -max;
    qint64 value = 0;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        const int digit = s[i].unicode() - '0';
        // Clamps before the multiplication could overflow. For qint32 "2147483648", limit is
        // -2147483647; at the last digit (limit + 8) / 10 is -214748363 and value is -214748364,
        // so the value sticks at the limit and reads 2147483647. Once at the limit, every further
        // digit keeps it there.
        value = value < (limit + digit) / 10 ? limit : value * 10 - digit;
    }
    // Negation cannot overflow: a positive run never goes below -max.
    return negative ? value : -value;
}
}  // namespace

qint32 ParseIntLenient(const QString& text) {
    return qint32(parseLeadingInteger(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

qint64 ParseInt64Lenient(const QString& text) {
    return parseLeadingInteger(text, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max());
}

double ParseFloatLenient(const QString& text) {
    const QString s = stripControl(text);
    QString run;
    qsizetype i = 0;
    if (i < s.size() && s[i] == QLatin1Char('-')) run += s[i++];
    bool pointSeen = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (isDigit(c)) {
            run += c;
        } else if (!pointSeen && (c == QLatin1Char('.') || c == QLatin1Char(','))) {
            pointSeen = true;
            run += QLatin1Char('.');
        } else {
            break;
        }
    }
    bool ok = false;
    // "-", ".", "-." and the like hold no digit: they read as 0.
    const double value = run.toDouble(&ok);
    return ok ? value : 0.0;
}
