/*
 * Builds the binary pieces that the metafile writers share. Dib24 turns a Qt image into a
 * bottom-up 24-bit bitmap. The object table hands out slots for pens, brushes and fonts, and keeps
 * the selected object while its key is unchanged.
 */
#include "chart/metafilecommon.h"

#include <QtEndian>

QByteArray Dib24(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width();
    const int h = image.height();
    // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, padded to 16.
    const int stride = (w * 3 + 3) & ~3;
    QByteArray out(kDibHeaderBytes + qsizetype(stride) * h, '\0');
    char* p = out.data();
    qToLittleEndian<quint32>(kDibHeaderBytes, p);
    qToLittleEndian<qint32>(w, p + 4);
    qToLittleEndian<qint32>(h, p + 8);  // positive: bottom row first
    qToLittleEndian<quint16>(1, p + 12);
    qToLittleEndian<quint16>(24, p + 14);
    qToLittleEndian<quint32>(0, p + 16);  // no compression
    qToLittleEndian<quint32>(quint32(stride * h), p + 20);
    qToLittleEndian<qint32>(3780, p + 24);  // 96 dots per inch in dots per metre
    qToLittleEndian<qint32>(3780, p + 28);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(h - 1 - y));
        auto* row = reinterpret_cast<uchar*>(p + kDibHeaderBytes + qsizetype(stride) * y);
        for (int x = 0; x < w; ++x) {
            row[3 * x] = uchar(qBlue(line[x]));
            row[3 * x + 1] = uchar(qGreen(line[x]));
            row[3 * x + 2] = uchar(qRed(line[x]));
        }
    }
    return out;
}

MetafileObjectTable::Change MetafileObjectTable::select(Kind kind, const QString& key) {
    if (m_selected[kind] >= 0 && m_key[kind] == key) return {};
    size_t slot = 0;
    while (slot < m_used.size() && m_used[slot]) ++slot;
    if (slot == m_used.size()) m_used.push_back(true);
    m_used[slot] = true;
    // The new slot is taken before the old one is freed, so a replacement never reuses the slot it
    // replaces. With a pen in slot 1, a new pen takes slot 2 and frees slot 1.
    const Change change{int(slot), m_selected[kind]};
    if (change.deleted >= 0) m_used[size_t(change.deleted)] = false;
    m_selected[kind] = change.created;
    m_key[kind] = key;
    return change;
}
