#pragma once

#include <QObject>
#include <QString>

namespace vantorel {

// A passphrase read straight from a dialog's text field, so that it never becomes a script value.
namespace PassphraseField {

// "The two passphrases differ.", in the user's language.
QString differentPassphrases();

// The field's text; "" for no field.
QString text(QObject *field);
// Drops the field's own reference to its text, so that ours is the last one to wipe.
void clear(QObject *field);
// What keeps the passphrase typed twice from being used; "" when nothing.
QString problem(const QString &passphrase, const QString &again);

} // namespace PassphraseField

} // namespace vantorel
