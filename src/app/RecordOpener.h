#pragma once

#include "services/AuthenticationManager.h"
#include "vault/LicenseStore.h"

#include <QObject>
#include <QString>

namespace vantorel {

// Opens a record asked for from outside the windows (a notification's Show): selects it
// at once while unlocked; while locked, asks for the unlock and selects it once unlocked.
// A prompt cancelled or refused forgets it, so that a later unlock does not jump to it.
class RecordOpener : public QObject {
    Q_OBJECT
public:
    RecordOpener(LicenseStore &store, AuthenticationManager &authentication, QObject *parent = nullptr);

    void open(const QString &id);

private:
    LicenseStore &m_store;
    AuthenticationManager &m_authentication;
    QString m_waiting;
};

} // namespace vantorel
