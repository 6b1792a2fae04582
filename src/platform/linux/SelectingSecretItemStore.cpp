/*
 * Picks one backend, once, and forwards every operation to it. chosen() runs the probe on the
 * first call under the mutex and keeps the store it makes. Only find() also reaches the file
 * store, which fileStore() makes lazily, to copy items across on a miss. Both stores come from the
 * factories, so a caller can pass its own probe and stores.
 */
#include "SelectingSecretItemStore.h"

#include "FileSecretItemStore.h"
#include "LibsecretItemStore.h"

#include "platform/LogCategories.h"

namespace vantorel {

SelectingSecretItemStore::SelectingSecretItemStore()
    : SelectingSecretItemStore({}, {},
                               [] {
                                   // The file store is made only when the probe fails or a find
                                   // misses, never up front.
                                   return std::make_unique<FileSecretItemStore>(
                                       FileSecretItemStore::defaultFolder(), FileSecretItemStore::defaultMachineIdPath());
                               })
{
    // The store that answers the probe is the one chosen: its service opens on the probe's connection.
    auto candidate = std::make_shared<std::unique_ptr<LibsecretItemStore>>(std::make_unique<LibsecretItemStore>());
    // The probe and the factory share one store through the shared pointer. The factory moves it
    // out, so it works only once, and chosen() calls it at most once because it keeps m_chosen.
    m_secretServiceAnswers = [candidate] { return (*candidate)->answers(); };
    m_makeSecretService = [candidate]() -> std::unique_ptr<SecretItemStore> { return std::move(*candidate); };
}

SelectingSecretItemStore::SelectingSecretItemStore(Probe secretServiceAnswers, Factory makeSecretService,
                                                   Factory makeFileStore)
    : m_secretServiceAnswers(std::move(secretServiceAnswers)),
      m_makeSecretService(std::move(makeSecretService)),
      m_makeFileStore(std::move(makeFileStore))
{
}

SelectingSecretItemStore::~SelectingSecretItemStore() = default;

QString SelectingSecretItemStore::backendName(Backend backend)
{
    switch (backend) {
    case Backend::secretService:
        return QStringLiteral("Secret Service");
    case Backend::fileStore:
        return QStringLiteral("encrypted file");
    case Backend::undecided:
        break;
    }
    return QStringLiteral("undecided");
}

SecretItemStore &SelectingSecretItemStore::chosen()
{
    const std::lock_guard guard(m_mutex);
    // Decided at most once: later calls return the same store even if the service has gone away.
    if (!m_chosen) {
        const bool secretService = m_secretServiceAnswers();
        m_chosen = secretService ? m_makeSecretService() : m_makeFileStore();
        m_backend = secretService ? Backend::secretService : Backend::fileStore;
        qCDebug(logKeyring) << (secretService ? "the Secret Service answers: the vault is kept in the keyring"
                                              : "no Secret Service answers: the vault is kept in the file store");
    }
    return *m_chosen;
}

SecretItemStore &SelectingSecretItemStore::fileStore()
{
    const std::lock_guard guard(m_mutex);
    if (!m_copySource)
        m_copySource = m_makeFileStore();
    return *m_copySource;
}

SecretLookup SelectingSecretItemStore::find(const QString &service, const QString &account)
{
    SecretItemStore &store = chosen();
    SecretLookup lookup = store.find(service, account);
    // Only a Secret Service miss falls back; a file store answer or any other status is final.
    if (m_backend != Backend::secretService || lookup.status != SecretStatus::itemNotFound)
        return lookup;
    SecretLookup stored = fileStore().find(service, account);
    // A miss in both stores answers the Secret Service's own miss; a file read failure is passed
    // on as it is.
    if (stored.status != SecretStatus::success)
        return stored.status == SecretStatus::itemNotFound ? lookup : stored;
    // The copy is added to the Secret Service before the item is answered; if the add fails, the
    // caller gets its status with no data.
    if (const std::int32_t added = store.add(service, account, stored.data); added != SecretStatus::success)
        return {added, {}};
    return stored;
}

SecretListing SelectingSecretItemStore::findAll(const QString &service)
{
    return chosen().findAll(service);
}

std::int32_t SelectingSecretItemStore::update(const QString &service, const QString &account, const QByteArray &data)
{
    return chosen().update(service, account, data);
}

std::int32_t SelectingSecretItemStore::add(const QString &service, const QString &account, const QByteArray &data)
{
    return chosen().add(service, account, data);
}

QString SelectingSecretItemStore::failureText() const
{
    const std::lock_guard guard(m_mutex);
    // Before the first operation there is no store to ask, so the text is empty.
    return m_chosen ? m_chosen->failureText() : QString();
}

} // namespace vantorel
