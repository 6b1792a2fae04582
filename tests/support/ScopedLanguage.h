#pragma once

#include "platform/DesktopTranslation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace vantorel::fakes {

// The translation of one language and its number forms, for the length of a test.
class ScopedLanguage {
public:
    explicit ScopedLanguage(const char *name) : m_previous(QLocale())
    {
        const QLocale locale(QString::fromLatin1(name));
        QLocale::setDefault(locale);
        m_translator = installTranslation(locale);
    }
    ~ScopedLanguage()
    {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
        QLocale::setDefault(m_previous);
    }
    ScopedLanguage(const ScopedLanguage &) = delete;
    ScopedLanguage &operator=(const ScopedLanguage &) = delete;

    bool installed() const { return m_translator != nullptr; }

private:
    QLocale m_previous;
    QTranslator *m_translator = nullptr;
};

} // namespace vantorel::fakes
