#include <QByteArray>
#include <QSet>
#include <cstddef>
#include <cstdint>

#include "cabinetrepair.h"
#include "files/cabinet.h"
#include "firmware/firmwarepackage.h"

// Only to quiet the library's warnings about damaged blocks.
#include <glib.h>

// The firmware package reader with its name rules, on any bytes: a package is refused with a
// reason, or its entries are what the cabinet lists, at most 16 of at most 1 MiB, each under a
// plain name that no other entry has in any letter case. Each input is read as it is and, as
// cabinetrepair.h explains, once more repaired.

namespace {

void read(const QByteArray& package) {
    QString error;
    const std::optional<QList<CabinetMember>> members = ReadFirmwarePackage(package, &error);
    if (!members) {
        if (error.isEmpty()) __builtin_trap();
        return;
    }
    if (members->isEmpty() || members->size() > kPackageMaxEntries) __builtin_trap();
    const std::optional<QList<CabinetEntry>> entries = ListCabinetEntries(package, &error);
    if (!entries || entries->size() != members->size()) __builtin_trap();
    QSet<QString> folded;
    for (qsizetype i = 0; i < members->size(); ++i) {
        const CabinetMember& m = (*members)[i];
        if (!IsPlainEntryName(m.name) || m.name != (*entries)[i].name) __builtin_trap();
        if (m.data.size() != (*entries)[i].size || m.data.size() > kPackageMaxEntryBytes) __builtin_trap();
        folded.insert(m.name.toCaseFolded());
    }
    if (folded.size() != members->size()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietCabinetWarnings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadRawAndRepaired(data, size, [](const QByteArray& bytes) { read(bytes); });
    return 0;
}
