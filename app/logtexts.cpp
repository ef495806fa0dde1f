/*
 * Checks log names and notes against the Windows-1250 code page that log files use, and writes the
 * resulting messages under one translation context, LogTexts.
 */
#include "app/logtexts.h"

#include <QCoreApplication>

#include "support/cp1250.h"

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(LogTexts)
};
}  // namespace

QString LogNameProblem(const QString& name) {
    const QString outside = CharactersOutsideCp1250(name);
    // Empty when every character fits the code page. Otherwise the message names those characters.
    if (outside.isEmpty()) return QString();
    return Texts::tr(
               "A log file cannot store the characters \"%1\" (it keeps names in the Windows-1250 code "
               "page). "
               "The log keeps its name.")
        .arg(outside);
}

QString UnstorableTextsQuestion(const QStringList& names, const QString& notes) {
    QStringList where;
    for (const QString& name : names) {
        const QString outside = CharactersOutsideCp1250(name);
        // Each name with unstorable characters adds one line, and the notes add one more. With no
        // lines at all the result is empty, and no question is needed.
        if (!outside.isEmpty()) where << Texts::tr("the log name \"%1\": \"%2\"").arg(name, outside);
    }
    const QString inNotes = CharactersOutsideCp1250(notes);
    if (!inNotes.isEmpty()) where << Texts::tr("the notes: \"%1\"").arg(inNotes);
    if (where.isEmpty()) return QString();
    return Texts::tr(
               "A log file cannot store these characters (it keeps texts in the Windows-1250 code "
               "page):\n%1\n\n"
               "Replace each of them with \"?\" and save, or cancel and change them?")
        .arg(where.join(QLatin1Char('\n')));
}

// A round trip through the code page returns the text as it would read after saving.
QString AsStoredInLogFile(const QString& text) { return FromCp1250(ToCp1250(text)); }
