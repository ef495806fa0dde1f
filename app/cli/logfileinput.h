#pragma once

#include <QString>

#include "files/logfile.h"

/// Reads a log file (plain or compressed, by its header tag) or imports a ".csv" file as one log.
LogFileResult ReadAnyLogFile(const QString& path);

/// The text with tabs and line breaks made spaces, so that it cannot break a table apart.
QString TableText(QString text);
