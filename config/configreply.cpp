/*
 * Parses the device's reply to "cfg". Its space-separated fields give MAFL, SD, LR and LASS from
 * their leading numbers, and a fifth field sets CE. The record is written only after every number
 * passes, so a refused reply leaves it unchanged.
 */
#include "config/configreply.h"

#include <limits>

namespace {

// The n-th field (from 1) split at single spaces; a trailing space opens no further field.
QByteArrayView field(QByteArrayView body, int n) {
    qsizetype start = 0;
    for (int i = 1; i < n; ++i) {
        const qsizetype space = body.indexOf(' ', start);
        // A field past the last one, or after a trailing space, is an empty view, which
        // leadingNumber reads as no digits and value 0.
        if (space < 0 || space + 1 >= body.size()) return {};
        start = space + 1;
    }
    const qsizetype space = body.indexOf(' ', start);
    return body.sliced(start, (space < 0 ? body.size() : space) - start);
}

QByteArrayView trimmed(QByteArrayView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && static_cast<quint8>(text[begin]) <= 32) ++begin;
    while (end > begin && static_cast<quint8>(text[end - 1]) <= 32) --end;
    return text.sliced(begin, end - begin);
}

struct Number {
    bool hasDigits = false;
    bool inRange = true;
    qint32 value = 0;
};

// The leading run of digits, a "-" allowed first.
Number leadingNumber(QByteArrayView text) {
    const QByteArrayView s = trimmed(text);
    qsizetype i = 0;
    const bool negative = i < s.size() && s[i] == '-';
    if (negative) ++i;
    qint64 magnitude = 0;
    Number n;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        n.hasDigits = true;
        magnitude = magnitude * 10 + (s[i] - '0');
        // Stops once the magnitude passes 2147483648, the largest magnitude a negative qint32
        // holds, so the sum cannot overflow. "-2147483648" passes, and "2147483648" fails the
        // range check below.
        if (magnitude > qint64(std::numeric_limits<qint32>::max()) + 1) {
            n.inRange = false;
            return n;
        }
    }
    const qint64 value = negative ? -magnitude : magnitude;
    n.inRange = value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max();
    n.value = n.inRange ? qint32(value) : 0;
    return n;
}

}  // namespace

bool ParseDeviceConfigReply(QByteArrayView body, DeviceConfig& config) {
    const Number mafl = leadingNumber(field(body, 1));
    const Number sd = leadingNumber(field(body, 2));
    const Number lr = leadingNumber(field(body, 3));
    const Number lass = leadingNumber(field(body, 4));
    for (const Number& n : {mafl, sd, lr, lass}) {
        if (!n.inRange) return false;
    }
    // MAFL and LASS may lack digits and then become 0, but SD and LR must have them: "x 5 7" gives
    // MAFL 0, SD 5, LR 7, LASS 0.
    if (!sd.hasDigits || !lr.hasDigits) return false;
    config.MAFL = mafl.value;
    config.SD = sd.value;
    config.LR = lr.value;
    config.LASS = lass.value;
    config.CE = trimmed(field(body, 5)) == "1" ? 1 : 0;
    config.Valid = 1;
    return true;
}
