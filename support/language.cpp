#include "support/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// The program's own translations are built into the program (see translations/CMakeLists.txt).
const QString kProgramTranslations = QStringLiteral(":/i18n");

bool loadInto(const QLocale& locale, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}
}  // namespace

QString LanguageChoiceName(LanguageChoice choice) {
    switch (choice) {
        case LanguageChoice::English:
            return QStringLiteral("en");
        case LanguageChoice::Czech:
            return QStringLiteral("cs");
        case LanguageChoice::Automatic:
            break;
    }
    return QStringLiteral("auto");
}

LanguageChoice ParseLanguageChoice(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("en")) return LanguageChoice::English;
    if (t == QLatin1String("cs")) return LanguageChoice::Czech;
    return LanguageChoice::Automatic;
}

QLocale LocaleForLanguage(LanguageChoice choice, const QLocale& system) {
    QLocale locale = system;
    // A chosen language keeps the system's country where it is spoken there (en_GB stays en_GB).
    if (choice == LanguageChoice::English && system.language() != QLocale::English)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    else if (choice == LanguageChoice::Czech && system.language() != QLocale::Czech)
        locale = QLocale(QLocale::Czech, QLocale::Czechia);
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

QString InstallTranslations(const QLocale& locale) {
    QLocale::setDefault(locale);
    // The English texts are the source texts: an English locale asks for no file at all, so a
    // stray translation file can never change them.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C) return QString();
    const QString language = QLocale::languageToCode(locale.language());
    if (!TranslatedLanguages().contains(language)) return QString();
    if (!loadInto(locale, QStringLiteral("vuma"), kProgramTranslations)) return QString();
    // Without Qt's own file (qt6-translations-l10n not installed) the standard buttons stay
    // English; the program's texts are translated all the same.
    loadInto(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return language;
}

QStringList TranslatedLanguages() {
    QStringList languages;
    const QStringList files =
        QDir(kProgramTranslations).entryList({QStringLiteral("vuma_*.qm")}, QDir::Files);
    for (const QString& file : files) languages << file.mid(5, file.size() - 8);
    return languages;
}
