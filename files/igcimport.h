#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include "files/gpsimport.h"

/// Reads an IGC file (a flight recorder's file) as one log. Its altitudes are the pressure
/// altitudes of the B records; a file whose pressure altitudes are all 0 (a recorder without a
/// barometer) gives the GPS altitudes instead, leaving out the fixes without a 3D fix ('V').
/// Times of day run on over midnight; a fix whose clock runs back by hours, a repeated second
/// and a B record that cannot be read are left out (the notes say how many). The name is the
/// pilot (HFPLT, else the file's name) and the date (HFDTE). Refused: a file without fixes, more
/// B records than a log has samples, and whatever MakeGpsLogs refuses.
GpsImportResult ImportIgc(QByteArrayView bytes, const QString& filePath, const QStringList& existingNames);

/// The same from a file on disk; refused before it is read: a file larger than kIgcFileLimit.
GpsImportResult LoadIgcImport(const QString& path, const QStringList& existingNames);
