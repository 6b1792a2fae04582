/*
 * Selects a record in the store at once when unlocked; otherwise it keeps the id, starts
 * authentication, and selects the record when the unlock prompt ends unlocked.
 */
#include "RecordOpener.h"

namespace vantorel {

RecordOpener::RecordOpener(LicenseStore &store, AuthenticationManager &authentication, QObject *parent)
    : QObject(parent), m_store(store), m_authentication(authentication)
{
    connect(&m_authentication, &AuthenticationManager::unlockPromptEnded, this, [this](bool unlocked) {
        // The id is taken out whatever the outcome, so a failed prompt forgets it.
        const QString id = std::exchange(m_waiting, QString());
        if (unlocked && !id.isEmpty())
            m_store.setSelectedId(id);
    });
}

void RecordOpener::open(const QString &id)
{
    if (m_authentication.isUnlocked()) {
        m_store.setSelectedId(id);
        return;
    }
    m_waiting = id;
    m_authentication.authenticate();
}

} // namespace vantorel
