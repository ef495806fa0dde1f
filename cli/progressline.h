#pragma once

#include <QString>
#include <QTextStream>

/// A progress line on standard error. On a terminal it is redrawn in place; written to a file or
/// a pipe it becomes one line per tenth of the way, so a log of the run stays readable.
class ProgressLine {
public:
    explicit ProgressLine(QTextStream& err);
    /// Shows text; percent (0..100, or -1 when unknown) decides when a file gets a new line.
    void show(const QString& text, int percent);
    /// Ends the line, so what follows starts on a line of its own.
    void end();

private:
    QTextStream& m_err;
    bool m_terminal;
    bool m_open = false;
    QString m_last;
    QString m_unprinted;
    int m_lastTenth = -1;
};
