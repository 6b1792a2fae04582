#include "DesktopTranslation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace vantorel {

QTranslator *installTranslation(const QLocale &locale)
{
    // English has a file of its own, so that LANGUAGE=en:de stays English and "1 license" is singular.
    auto *translator = new QTranslator(QCoreApplication::instance());
    const QString folder = QStringLiteral(":/i18n");
    if ((translator->load(locale, QStringLiteral("vantorel"), QStringLiteral("_"), folder)
         || translator->load(QStringLiteral("vantorel_en"), folder))
        && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

QTranslator *installDesktopTranslation()
{
    // QLocale::system() reads the environment itself: a language works without its glibc locale.
    return installTranslation(QLocale::system());
}

} // namespace vantorel
