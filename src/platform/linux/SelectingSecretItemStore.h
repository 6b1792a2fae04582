#pragma once

#include "platform/SecretItemStore.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

namespace vantorel {

// The secret item store the application uses: the Secret Service when one is on the bus at
// the first operation (busy or not), else the encrypted file store. The choice holds for the life of the
// object, one per process: a keyring that dies later answers with its error statuses,
// never with a silent switch to files.
//
// With the Secret Service chosen, a find it answers with itemNotFound while the file store
// holds the item copies the item into the Secret Service (add) and answers it; the file
// stays. A user who installs a keyring later keeps the vault. When the copy cannot be made
// or the file cannot be read, the find answers that status, so nothing is written over a
// vault that is only out of reach.
class SelectingSecretItemStore final : public SecretItemStore {
public:
    enum class Backend { undecided, secretService, fileStore };

    using Probe = std::function<bool()>;
    using Factory = std::function<std::unique_ptr<SecretItemStore>()>;

    // The session's Secret Service through libsecret, or the file store at its default place.
    SelectingSecretItemStore();
    SelectingSecretItemStore(Probe secretServiceAnswers, Factory makeSecretService, Factory makeFileStore);
    ~SelectingSecretItemStore() override;

    Backend backend() const { return m_backend.load(); }
    // "Secret Service", "encrypted file" or "undecided", for diagnostics.
    static QString backendName(Backend backend);

    SecretLookup find(const QString &service, const QString &account) override;
    SecretListing findAll(const QString &service) override;
    std::int32_t update(const QString &service, const QString &account, const QByteArray &data) override;
    std::int32_t add(const QString &service, const QString &account, const QByteArray &data) override;
    QString failureText() const override;

private:
    SecretItemStore &chosen();
    SecretItemStore &fileStore();

    Probe m_secretServiceAnswers;
    Factory m_makeSecretService;
    Factory m_makeFileStore;
    mutable std::mutex m_mutex;
    std::atomic<Backend> m_backend = Backend::undecided;
    std::unique_ptr<SecretItemStore> m_chosen;
    // Where copies come from while the Secret Service is chosen; made on the first miss.
    std::unique_ptr<SecretItemStore> m_copySource;
};

} // namespace vantorel
