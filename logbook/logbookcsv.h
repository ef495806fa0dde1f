#pragma once

#include <QByteArray>
#include <QList>

#include "logbook/logbook.h"

/// The entries as CSV (UTF-8, comma-separated, a header line, CR LF): id, date, device, serial,
/// name, duration and figures in plain numbers with a decimal point, site, notes, incomplete,
/// source, index, counted_in (the id of the row a piece or copy counts with; "-" for a row that
/// never counts; empty for one that counts). Quoted where a field holds a comma, a quote or a
/// line break.
QByteArray LogbookCsv(const QList<LogbookEntry>& entries);
