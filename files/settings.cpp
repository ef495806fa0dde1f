/*
 * Builds the [main] settings from an IniFile, starting from the defaults in MainSettings. Each
 * default is replaced only by a stored value that reads well and, for the sizes, lies within
 * range. The other functions give the platform's default port, the settings file path and the
 * message shown when that file cannot be read.
 */
#include "files/settings.h"

#include <QCoreApplication>

#include "support/inifile.h"
#include "support/paths.h"

QString DefaultPortName() {
#ifdef Q_OS_WIN
    return QStringLiteral("COM1");
#else
    return QStringLiteral("ttyUSB0");  // the usual name of a USB serial adapter
#endif
}

QString SettingsFilePath() { return SettingsFolder() + QStringLiteral("vu.ini"); }

QString SettingsNotReadText(const QString& path, const QString& reason) {
    return QCoreApplication::translate("MainSettings",
                                       "The settings file %1 was not read: %2\nThe program starts with its "
                                       "default settings and leaves the file as it is.")
        .arg(path, reason);
}

MainSettings MainSettings::read(const IniFile& ini) {
    const QString main = QStringLiteral("main");
    MainSettings s;
    // A stored size is kept as the user left it, not fitted to this screen: the window manager
    // fits the window, and the next exit stores what the user had.
    auto windowPx = [&](const QString& key, int fallback) {
        const int v = ini.readInt(main, key, fallback);
        return v >= kMinWindowPx && v <= kMaxWindowPx ? v : fallback;
    };
    s.width = windowPx(QStringLiteral("width"), s.width);
    s.height = windowPx(QStringLiteral("height"), s.height);
    s.maximized = ini.readBool(main, QStringLiteral("maximized"), s.maximized);
    // A list width outside kMinListPx to kMaxListPx keeps the default of 170.
    const int list = ini.readInt(main, QStringLiteral("listwidth"), s.listWidth);
    if (list >= kMinListPx && list <= kMaxListPx) s.listWidth = list;
    // The default comes from DefaultPortName, because s.port starts empty.
    s.port = ini.readString(main, QStringLiteral("port"), DefaultPortName());
    s.scanPorts = ini.readBool(main, QStringLiteral("ScanPorts"), s.scanPorts);
    s.portAutoOpen = ini.readBool(main, QStringLiteral("PortAutoOpen"), s.portAutoOpen);
    s.baudrate = ini.readString(main, QStringLiteral("baudrate"), s.baudrate);
    s.parity = ini.readString(main, QStringLiteral("parity"), s.parity);
    s.stopbit = ini.readString(main, QStringLiteral("stopbit"), s.stopbit);
    // A missing key reads as an empty string, and ParseUnitSystem writes its result into s.units.
    ParseUnitSystem(ini.readString(main, kUnitsKey, QString()), &s.units);
    // Only an exact match with "stored" changes the value, since the comparison is case-sensitive:
    // "Stored" or any other text leaves Shown.
    if (ini.readString(main, kExportHeightsKey, QString()) == ExportHeightsName(ExportHeights::Stored))
        s.exportHeights = ExportHeights::Stored;
    s.language = ParseLanguageChoice(ini.readString(main, kLanguageKey, QString()));
    return s;
}

// Gives the strings that read() compares against.
QString ExportHeightsName(ExportHeights heights) {
    return heights == ExportHeights::Stored ? QStringLiteral("stored") : QStringLiteral("shown");
}
