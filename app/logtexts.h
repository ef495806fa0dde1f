#pragma once

#include <QString>
#include <QStringList>

// A log file keeps the log names and the notes as Windows-1250 text. What the code page cannot
// hold would come back as "?"; it is refused where it is typed, or asked about before saving.

/// Why a log file cannot keep this log name, or empty when it can.
QString LogNameProblem(const QString& name);

/// The question put before saving names and notes that hold characters a log file cannot
/// keep: which characters, and where. Empty when everything can be stored as it is.
QString UnstorableTextsQuestion(const QStringList& names, const QString& notes);

/// The text as a log file keeps it: every character the code page cannot hold becomes "?".
QString AsStoredInLogFile(const QString& text);
