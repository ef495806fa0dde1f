/*
 * Writes progress to standard error, redrawn in place with a carriage return on a terminal, and
 * thinned to one line per tenth of the percentage otherwise.
 */
#include "cli/progressline.h"

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
bool stderrIsTerminal() {
#ifdef Q_OS_UNIX
    return ::isatty(STDERR_FILENO) == 1;
#else
    return true;
#endif
}
}  // namespace

ProgressLine::ProgressLine(QTextStream& err) : m_err(err), m_terminal(stderrIsTerminal()) {}

void ProgressLine::show(const QString& text, int percent) {
    if (text == m_last) return;
    m_last = text;
    if (m_terminal) {
        m_err << '\r' << text << Qt::flush;
        m_open = true;
        return;
    }
    // For percent 37 the tenth is 3: after a line for 30, the texts for 35 and 39 wait in
    // m_unprinted, and 40 prints. A tenth of -1 never matches the m_lastTenth >= 0 test, so each
    // new text prints.
    const int tenth = percent < 0 ? -1 : percent / 10;
    if (m_lastTenth >= 0 && tenth == m_lastTenth) {
        m_unprinted = text;  // the last state still gets its line at the end
        return;
    }
    m_lastTenth = tenth;
    m_unprinted.clear();
    m_err << text << '\n' << Qt::flush;
}

void ProgressLine::end() {
    if (m_open) m_err << '\n' << Qt::flush;
    if (!m_unprinted.isEmpty()) m_err << m_unprinted << '\n' << Qt::flush;
    m_unprinted.clear();
    m_open = false;
    m_last.clear();
    m_lastTenth = -1;
}
