/*
 * Reads and clears a dialog field's passphrase through its QObject property and invokable method,
 * and checks a passphrase typed twice before it is used.
 */
#include "PassphraseField.h"

#include <QCoreApplication>
#include <QVariant>

namespace vantorel::PassphraseField {

QString differentPassphrases()
{
    return QCoreApplication::translate("PassphraseField", "The two passphrases differ.");
}

QString text(QObject *field)
{
    return field ? field->property("text").toString() : QString();
}

void clear(QObject *field)
{
    if (field)
        QMetaObject::invokeMethod(field, "clear");
}

QString problem(const QString &passphrase, const QString &again)
{
    // Emptiness is checked before equality, so two empty entries ask for a passphrase instead of
    // passing as equal.
    if (passphrase.isEmpty())
        return QCoreApplication::translate("PassphraseField", "Choose a passphrase.");
    if (passphrase != again)
        return differentPassphrases();
    return {};
}

} // namespace vantorel::PassphraseField
