#pragma once

#include <QLocale>
#include <QString>

/// The language the program speaks, as chosen in the settings ([main] Language in "vu.ini").
/// Automatic follows the system (LANGUAGE, LC_ALL, LC_MESSAGES, LANG on Linux).
enum class LanguageChoice { Automatic, English, Czech };

/// The [main] key of the language choice.
inline const QString kLanguageKey = QStringLiteral("Language");

/// "auto", "en" or "cs" in the settings file, and back; anything else reads as Automatic.
QString LanguageChoiceName(LanguageChoice choice);
LanguageChoice ParseLanguageChoice(const QString& text);

/// The locale of the texts and of the numbers shown to people: the system's for Automatic.
/// Numbers never get group separators, so "1234.5 m" keeps its place in every language.
QLocale LocaleForLanguage(LanguageChoice choice, const QLocale& system = QLocale::system());

/// Makes locale the default of QLocale() and loads its translations, the program's (built in)
/// and Qt's own (qtbase_xx.qm from Qt's translations folder, for the standard dialogs and
/// buttons), into the running application. English needs none. Returns the language whose
/// program texts were loaded ("cs"), or an empty text when the program speaks English.
QString InstallTranslations(const QLocale& locale);

/// The languages the program has translations of, besides its English source texts.
QStringList TranslatedLanguages();
