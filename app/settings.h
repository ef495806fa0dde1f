#pragma once

#include <QString>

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

    /// Missing, malformed or unusable values read as their defaults.
    static MainSettings read(const IniFile& ini);
};

/// The port a fresh installation tries first.
QString DefaultPortName();

/// The settings file "vu.ini" in the settings folder.
QString SettingsFilePath();
