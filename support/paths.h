#pragma once

#include <QString>

/// The folder of the settings file "vu.ini": $XDG_CONFIG_HOME/vuma/ on Linux,
/// %LOCALAPPDATA%\vuma\ on Windows. Always ends in a separator.
QString SettingsFolder();

/// The user's documents folder (communication log, download dump); ends in a separator.
QString DocumentsFolder();

/// The temporary folder; ends in a separator. A TMPDIR that names no folder is passed over for
/// the system's default, so nothing is ever made at the root of the file system.
QString TempFolder();

/// The program's own per-user folder for diagnostic logs (the port-scan log):
/// $XDG_STATE_HOME/vuma/ (default ~/.local/state/vuma/) on Linux, the settings folder on
/// Windows. Never a folder other users can write to; ends in a separator.
QString StateFolder();

/// Where downloaded log streams are archived: $XDG_DATA_HOME/vuma/downloads/.
QString DownloadArchiveFolder();
