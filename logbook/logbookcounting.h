#pragma once

// Which logbook entries count in the totals: only figures a device can record, and each
// recording once however many rows hold it (its split pieces, a transfer of it cut short, its
// drift-corrected copies). Pure.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <utility>

#include "logbook/logbook.h"

/// Whether a row's figures are ones a device can record: at most kDeviceMaxLogSamples samples,
/// a positive period, at most kDeviceMaxLogSeconds, and finite heights and rates.
/// A row beyond them (a runaway transfer of an older program, a row edited by hand) never counts.
bool LogbookFiguresPossible(const LogbookFigures& figures);

/// A row as the grouping sees it.
struct LogbookMember {
    qint64 id = 0;
    qint64 samples = 0;
    double duration_s = 0;
    QString storedDate;  // as the logbook keeps it (UTC text, so the earlier sorts first)
    QByteArray fingerprint;
    bool possible = true;
};

/// How each linked row counts. Rows joined by links (pairs of ids found to be one recording)
/// form a recording, counted once by its longest possible row: the most samples, then the longer
/// duration, the earlier date, the smaller fingerprint, so the order the rows came in never
/// matters. That row is Counted, the shorter ones are PartOf it, those as long CopyOf it, and
/// rows with impossible figures Impossible. Rows without links are not in the answer.
QHash<qint64, std::pair<LogbookCounting, qint64>> CountRecordings(
    const QList<LogbookMember>& members, const QList<std::pair<qint64, qint64>>& links);
