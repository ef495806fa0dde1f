#include "firmware/firmwarepackage.h"

#include <QSet>

bool IsPlainEntryName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".")) return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.isNull())
            return false;
    }
    return !name.contains(QLatin1String(".."));
}

std::optional<QList<CabinetMember>> ReadFirmwarePackage(QByteArrayView package, QString* error) {
    auto refuse = [error](const QString& text) -> std::optional<QList<CabinetMember>> {
        if (error) *error = text;
        return std::nullopt;
    };
    // The names first, so nothing is unpacked from a package that is refused anyway.
    QString cabinetError;
    const std::optional<QStringList> names = ListCabinet(package, &cabinetError);
    if (!names) return refuse(cabinetError);
    if (names->isEmpty()) return refuse(QStringLiteral("The firmware package holds no file."));
    if (names->size() > kPackageMaxEntries)
        return refuse(
            QStringLiteral("The firmware package holds more than %1 files.").arg(kPackageMaxEntries));
    QSet<QString> seen;
    for (const QString& name : *names) {
        if (!IsPlainEntryName(name))
            return refuse(QStringLiteral("The firmware package holds a file with an unusable name: \"%1\".")
                              .arg(QString(name).replace(QChar(0), QLatin1Char('?'))));
        // Folded, because on some systems the two would be one file.
        const QString folded = name.toCaseFolded();
        if (seen.contains(folded))
            return refuse(QStringLiteral("The firmware package holds the file \"%1\" twice.").arg(name));
        seen.insert(folded);
    }

    QList<CabinetMember> members;
    QString tooLarge;
    const bool ok = VisitCabinetMembers(
        package, &cabinetError,
        [&](const QString& name, QByteArrayView data) {
            if (data.size() > kPackageMaxEntryBytes) {
                tooLarge = name;
                return false;
            }
            members.append(CabinetMember{name, data.toByteArray()});
            return true;
        },
        kPackageMaxEntries * kPackageMaxEntryBytes);
    if (!tooLarge.isEmpty())
        return refuse(QStringLiteral("The firmware package file \"%1\" is larger than 1 MiB.").arg(tooLarge));
    if (!ok) return refuse(cabinetError);
    if (members.size() != names->size())
        return refuse(QStringLiteral("The compressed data is damaged or incomplete."));
    return members;
}
