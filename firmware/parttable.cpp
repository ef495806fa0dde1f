/*
 * Looks up a 24-bit chip signature in a fixed table of AVR parts and answers its row, name or
 * application space. FindPart is the one search the other two build on, so the same row decides
 * both answers.
 */
#include "firmware/parttable.h"

// Every part leaves 0x1DFE bytes to the application, except the ATmega328p with 0x7DFE.
const TSignature kPartTable[kPartCount] = {
    {0x1E9007, "ATtiny13", 7678},    {0x1E910A, "ATtiny2313", 7678}, {0x1E9205, "ATmega48", 7678},
    {0x1E9206, "ATtiny45", 7678},    {0x1E9207, "ATtiny44", 7678},   {0x1E9208, "ATtiny461", 7678},
    {0x1E9306, "ATmega8515", 7678},  {0x1E9307, "ATmega8", 7678},    {0x1E9308, "ATmega8535", 7678},
    {0x1E930A, "ATmega88", 7678},    {0x1E930B, "ATtiny85", 7678},   {0x1E930C, "ATtiny84", 7678},
    {0x1E930D, "ATtiny861", 7678},   {0x1E930F, "ATmega88P", 7678},  {0x1E9403, "ATmega16", 7678},
    {0x1E9404, "ATmega162", 7678},   {0x1E9406, "ATmega168", 7678},  {0x1E9501, "ATmega323", 7678},
    {0x1E9502, "ATmega32", 7678},    {0x1E9609, "ATmega644", 7678},  {0x1E9802, "ATmega2561", 7678},
    {0x1E950F, "ATmega328p", 32254},
};

const TSignature* FindPart(quint32 signature) {
    // A linear scan in table order: the first equal signature wins, and an unknown one falls
    // through to nullptr.
    for (const TSignature& row : kPartTable) {
        if (row.signature == signature) return &row;
    }
    return nullptr;
}

QString PartName(quint32 signature) {
    const TSignature* row = FindPart(signature);
    // An unknown signature gives an empty string, not an error.
    return row ? QString::fromLatin1(row->part) : QString();
}

qint64 ApplicationSpace(quint32 signature) {
    const TSignature* row = FindPart(signature);
    return row ? row->space : 0;
}
