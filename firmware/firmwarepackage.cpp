/*
 * Reads a firmware package held in memory: it checks the cabinet's entry table first and unpacks
 * only when that table passes. ReadFirmwarePackage lists the entries with ListCabinetEntries,
 * checks their count, names, duplicates and sizes, and only then calls ExtractCabinet.
 * IsPlainEntryName is the name rule it applies. Each refusal returns nothing and puts its text in
 * error when error is given.
 */
#include "firmware/firmwarepackage.h"

#include <QCoreApplication>
#include <QSet>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FirmwarePackage)
};
}  // namespace

// A name with "/", "\", ":" or NUL could point outside the target folder, so it is rejected.
bool IsPlainEntryName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".")) return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.isNull())
            return false;
    }
    // Any "..", even inside a name such as "a..b", is refused.
    return !name.contains(QLatin1String(".."));
}

std::optional<QList<CabinetMember>> ReadFirmwarePackage(QByteArrayView package, QString* error) {
    auto refuse = [error](const QString& text) -> std::optional<QList<CabinetMember>> {
        if (error) *error = text;
        return std::nullopt;
    };
    // The table first, so nothing is unpacked from a package that is refused anyway.
    QString cabinetError;
    const std::optional<QList<CabinetEntry>> entries = ListCabinetEntries(package, &cabinetError);
    if (!entries) return refuse(cabinetError);
    if (entries->isEmpty()) return refuse(Texts::tr("The firmware package holds no file."));
    if (entries->size() > kPackageMaxEntries)
        return refuse(Texts::tr("The firmware package holds more than %1 files.").arg(kPackageMaxEntries));
    // Holds case-folded names, so "A.hex" and "a.hex" count as the same file.
    QSet<QString> seen;
    for (const CabinetEntry& entry : *entries) {
        const QString& name = entry.name;
        if (!IsPlainEntryName(name))
            return refuse(Texts::tr("The firmware package holds a file with an unusable name: \"%1\".")
                              .arg(QString(name).replace(QChar(0), QLatin1Char('?'))));
        // Folded, because on some systems the two would be one file.
        const QString folded = name.toCaseFolded();
        if (seen.contains(folded))
            return refuse(Texts::tr("The firmware package holds the file \"%1\" twice.").arg(name));
        seen.insert(folded);
        if (entry.size > kPackageMaxEntryBytes)
            return refuse(Texts::tr("The firmware package file \"%1\" is larger than %2.")
                              .arg(name, ByteSizeText(kPackageMaxEntryBytes)));
    }

    std::optional<QList<CabinetMember>> members = ExtractCabinet(package, &cabinetError);
    if (!members) return refuse(cabinetError);
    // A different member count from the table means extraction lost entries, and the package is
    // called damaged.
    if (members->size() != entries->size())
        return refuse(Texts::tr("The compressed data is damaged or incomplete."));
    return members;
}
