#pragma once

#include <QString>
#include <QStringList>

#include "files/logfile.h"

/// Reads a log file (plain or compressed, by its header tag), imports a ".csv" file as one log or
/// a GPS recording (".igc", ".gpx") as a log per track. notes (if given) receives what a GPS
/// file's reading left out or assumed, a sentence each.
LogFileResult ReadAnyLogFile(const QString& path, QStringList* notes = nullptr);
