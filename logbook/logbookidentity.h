#pragma once

// What tells the logbook that two logs are one recording. Files carry no date or origin, so it
// comes from the samples alone: a fingerprint over the altitudes in whole centimetres (a CSV
// round trip keeps centimetres, so it is the same log), content-defined marks that find a log
// inside another (the pieces of a split, a transfer cut short), and a profile of evenly spaced
// altitudes that recognises a drift-corrected copy. Pure.

#include <QByteArray>

#include "logbook/logbook.h"
#include "model/logmodel.h"

/// A mark hashes this many consecutive altitudes: 8 s of a log at 1 s, long enough that the same
/// run of centimetres in two different recordings is no coincidence.
constexpr int kLogMarkSamples = 8;
/// One run in this many becomes a mark (those whose hash is 0 modulo it): an hour at 1 s keeps
/// about 110, a full device memory about 4,100 rows of the marks table.
constexpr quint64 kLogMarkSpacing = 32;
/// A log counts as a part of another only with at least this many marks, all found in the other
/// at one offset; fewer leave a short piece counted on its own rather than risk a wrong match.
constexpr int kMinPartMarks = 2;
/// The profile holds this many evenly spaced altitudes (all of them for a shorter log).
constexpr int kLogProfilePoints = 64;
/// A corrected copy's difference to its original may stray this far from three straight lines:
/// each altitude is rounded to a centimetre on both sides.
constexpr qint64 kCopyToleranceCm = 2;

/// An altitude in whole centimetres as the CSV export rounds it (RoundTo2Decimals: to nearest,
/// halves to even), so a log read back from its CSV gives the same numbers. Not a number counts
/// as 0; beyond +-10^15 cm (no barometer reads that) is clamped.
qint64 AltitudeCentimetres(double metres);

/// SHA-256 over the period and each sample's altitude in centimetres and its auto-stop mark: the
/// same log gives the same fingerprint from the device, the archive, a saved file, its CSV and a
/// copy with a reference (which changes only BaseAlt).
QByteArray LogFingerprint(const TMeas& log);

/// The fingerprint logbooks before schema 3 kept (exact altitudes): what they remember as
/// removed is found again by it.
QByteArray LegacyLogFingerprint(const TMeas& log);

/// The shape, profile and marks of a log (none for a log longer than any device records).
LogbookMatching MatchingFor(const TMeas& log);

/// The sample behind each profile point of a log of `samples` samples.
qint64 LogProfileSample(int point, qint64 samples);

/// Whether two profiles of logs of the same shape (`samples` long) are one recording corrected
/// for drift: their difference is 0 at the start, then changes monotonously along a straight line,
/// then stays constant (CorrectDrift), within kCopyToleranceCm. Either may be the original.
bool IsCorrectedCopy(const QByteArray& profileA, const QByteArray& profileB, qint64 samples);
