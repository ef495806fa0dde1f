#include "firmware/hexfile.h"

#include <QCoreApplication>
#include <vector>

namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(HexFile)
};

enum RecordType : int {
    kData = 0,
    kEndOfFile = 1,
    kExtendedSegment = 2,
    kStartSegment = 3,
    kExtendedLinear = 4,
    kStartLinear = 5,
};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The record's bytes after the ":" (count, address, type, data, checksum); false on a bad digit
// or an odd number of digits.
bool decodeRecord(QByteArrayView line, std::vector<quint8>* bytes) {
    const QByteArrayView digits = line.sliced(1);
    if (digits.size() % 2 != 0) return false;
    bytes->clear();
    bytes->reserve(size_t(digits.size() / 2));
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        const int hi = hexDigit(digits[i]);
        const int lo = hexDigit(digits[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes->push_back(quint8(hi << 4 | lo));
    }
    return true;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Editors and other tools leave spaces or tabs after a record.
QByteArrayView withoutTrailingBlanks(QByteArrayView line) {
    qsizetype n = line.size();
    while (n > 0 && isBlank(line[n - 1])) --n;
    return line.first(n);
}

}  // namespace

QString WrongHexFileText() { return Texts::tr("Wrong HEX file."); }

QString NotEnoughSpaceText() { return Texts::tr("There is not enought space."); }

std::optional<QByteArray> ParseHexImage(QByteArrayView text, qint64 maxImageBytes, QString* error) {
    auto wrong = [error]() -> std::optional<QByteArray> {
        if (error) *error = WrongHexFileText();
        return std::nullopt;
    };
    QByteArray image;
    std::vector<bool> written;  // which addresses a record has filled, to find overlaps
    quint32 base = 0;
    bool anyData = false;
    bool beyondSpace = false;  // known only once the whole file proved well-formed
    std::vector<quint8> record;

    qsizetype pos = 0;
    while (pos < text.size()) {
        // A line ends at LF, CR LF or a lone CR.
        qsizetype end = pos;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        const QByteArrayView line = withoutTrailingBlanks(text.sliced(pos, end - pos));
        pos = end;
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n' && (pos == end || text[pos - 1] == '\r')) ++pos;

        if (line.isEmpty()) continue;
        if (line[0] != ':' || !decodeRecord(line, &record) || record.size() < 5) return wrong();
        const quint8 count = record[0];
        if (record.size() != size_t(count) + 5) return wrong();  // truncated or overlong line
        quint8 sum = 0;
        for (quint8 b : record) sum = quint8(sum + b);
        if (sum != 0) return wrong();
        const quint32 offset = quint32(record[1]) << 8 | record[2];
        const int type = record[3];
        const quint8* data = record.data() + 4;

        switch (type) {
            case kData: {
                const qint64 first = qint64(base) + offset;
                const qint64 last = first + count;  // one past the record's last byte
                anyData = anyData || count > 0;
                if (last > maxImageBytes) {
                    beyondSpace = true;  // nothing of it is kept: the address may be far away
                    break;
                }
                if (last > image.size()) {
                    image.append(QByteArray(last - image.size(), char(0xFF)));
                    written.resize(size_t(last), false);
                }
                for (int i = 0; i < count; ++i) {
                    if (written[size_t(first + i)]) return wrong();  // overlaps an earlier record
                    written[size_t(first + i)] = true;
                    image[first + i] = char(data[i]);
                }
                break;
            }
            case kEndOfFile:
                if (count != 0) return wrong();
                if (!anyData) return wrong();
                if (beyondSpace) {
                    if (error) *error = NotEnoughSpaceText();
                    return std::nullopt;
                }
                return image;
            case kExtendedSegment:
                if (count != 2) return wrong();
                base = (quint32(data[0]) << 8 | data[1]) << 4;
                break;
            case kExtendedLinear:
                if (count != 2) return wrong();
                base = (quint32(data[0]) << 8 | data[1]) << 16;
                break;
            case kStartSegment:
            case kStartLinear:
                if (count != 4) return wrong();
                break;
            default:
                return wrong();
        }
    }
    return wrong();  // no end record
}
