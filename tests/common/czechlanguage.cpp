#include "common/czechlanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "support/language.h"

CzechLanguage::CzechLanguage() {
    m_loaded = InstallTranslations(LocaleForLanguage(LanguageChoice::Czech)) == QLatin1String("cs");
}

CzechLanguage::~CzechLanguage() {
    // The translators belong to the application object; each goes, and with it its texts.
    const auto translators =
        QCoreApplication::instance()->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly);
    for (QTranslator* translator : translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::c());
}
