#pragma once

#include <QString>

#include "files/logfile.h"

/// Reads a log file (plain or compressed, by its header tag) or imports a ".csv" file as one log.
LogFileResult ReadAnyLogFile(const QString& path);
