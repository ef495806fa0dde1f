#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include "files/gpsimport.h"

/// The deepest the elements of a GPX file nest (a point's extensions reach 7 levels).
constexpr int kGpxMaxDepth = 32;

/// Reads a GPX file: every track (<trk>) a log of its points' <ele>s at their <time>s, the points
/// of all its segments in order, the time between segments kept. The name is the track's (else
/// the file's <name>, else the file's), with the day of its first point (UTC; else the file's
/// <time>). A track whose points carry no time at all (drawn in a planner) is taken at one point
/// a second, and a note says so; in a track with times, points without one, points without an
/// <ele> and points whose time runs back are left out (the notes say how many). A track without
/// a point with an <ele> gives no log and a note. Routes and waypoints are no recordings.
/// Refused: a file that is no well-formed GPX, that nests deeper than kGpxMaxDepth, that holds
/// an <ele> or <time> that is no number or time, or an elevation no log can hold; a file without
/// a track with elevations; more tracks than a list holds, more points in a track than a log has
/// samples, and whatever MakeGpsLogs refuses.
GpsImportResult ImportGpx(QByteArrayView bytes, const QString& filePath, const QStringList& existingNames);

/// The same from a file on disk; refused before it is read: a file larger than kGpxFileLimit.
GpsImportResult LoadGpxImport(const QString& path, const QStringList& existingNames);
