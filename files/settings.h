#pragma once

#include <QString>

#include "files/logexport.h"
#include "support/language.h"
#include "support/units.h"

class IniFile;

/// The [main] values of "vu.ini" that the program reads at start.
struct MainSettings {
    /// Stored window sizes outside this range are not used (the defaults apply): a huge size
    /// would take gigabytes of window memory, a tiny one hides the window.
    static constexpr int kMinWindowPx = 200;
    static constexpr int kMaxWindowPx = 16384;
    /// The log list's width; a stored width outside this range reads as the default.
    static constexpr int kMinListPx = 80;
    static constexpr int kMaxListPx = 2000;

    int width = 1024;
    int height = 768;
    bool maximized = false;
    int listWidth = 170;  // [main] listwidth: the user drags the list's edge
    QString port;
    bool scanPorts = true;
    bool portAutoOpen = true;
    QString baudrate = QStringLiteral("38400");
    QString parity = QStringLiteral("NOPARITY");
    QString stopbit = QStringLiteral("ONESTOPBIT");
    /// "Units": "metric" (m, m/s) or "imperial" (ft, ft/min); anything else reads as metric.
    UnitSystem units = UnitSystem::Metric;
    /// "ExportHeights": "shown" (the heights of a log's altitude reference) or "stored" (the
    /// barometer's altitudes) in the CSV, text and XML exports; anything else reads as shown.
    ExportHeights exportHeights = ExportHeights::Shown;
    /// "Language": "auto" (the system's), "en" or "cs"; read once at start.
    LanguageChoice language = LanguageChoice::Automatic;

    /// Missing, malformed or unusable values read as their defaults.
    static MainSettings read(const IniFile& ini);
};

/// The [main] key of the unit preference.
inline const QString kUnitsKey = QStringLiteral("Units");
/// The [main] key of the exported heights, and its values.
inline const QString kExportHeightsKey = QStringLiteral("ExportHeights");
QString ExportHeightsName(ExportHeights heights);

/// The port a fresh installation tries first.
QString DefaultPortName();

/// The settings file "vu.ini" in the settings folder.
QString SettingsFilePath();

/// Told once at start when the settings file is there but cannot be read: the program runs on
/// its defaults and never writes over that file.
QString SettingsNotReadText(const QString& path, const QString& reason);
