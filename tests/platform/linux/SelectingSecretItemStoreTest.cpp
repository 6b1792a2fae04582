/*
 * Checks a secret store that picks its backend on first use. A probe decides between the Secret
 * Service keyring and an encrypted-file store, and each is built by a factory. Two in-memory
 * stores receive the calls through forwarding wrappers, and the fixture counts probes and factory
 * calls. Once the keyring is chosen it stays chosen through later failures. A find that the
 * keyring misses copies a file item into it once, listings copy nothing, and the file store is
 * never written.
 */
#include "platform/linux/SelectingSecretItemStore.h"

#include "support/MemorySecretItemStore.h"

#include <gtest/gtest.h>

namespace vantorel {
namespace {

using Backend = SelectingSecretItemStore::Backend;
using fakes::MemorySecretItemStore;

const QString service = QStringLiteral("app.vantorel.mac.vault");
const QString account = QStringLiteral("vantorel-secure-store-v1");

// Hands the selector a store the test keeps looking at.
class ForwardingStore final : public SecretItemStore {
public:
    explicit ForwardingStore(SecretItemStore &target) : m_target(target) {}
    SecretLookup find(const QString &s, const QString &a) override { return m_target.find(s, a); }
    SecretListing findAll(const QString &s) override { return m_target.findAll(s); }
    std::int32_t update(const QString &s, const QString &a, const QByteArray &d) override { return m_target.update(s, a, d); }
    std::int32_t add(const QString &s, const QString &a, const QByteArray &d) override { return m_target.add(s, a, d); }

private:
    // Held by reference, so writes through the selector land in the fixture's own stores, which
    // the tests inspect afterwards.
    SecretItemStore &m_target;
};

class SelectingSecretItemStoreTest : public ::testing::Test {
protected:
    // The probe, keyring factory and file-store factory are lambdas that count their calls, so
    // tests can check when, and whether, the selector invokes each.
    SelectingSecretItemStore selector(bool secretServiceAnswers)
    {
        return SelectingSecretItemStore(
            [this, secretServiceAnswers] {
                ++m_probes;
                return secretServiceAnswers;
            },
            [this] {
                ++m_secretServicesMade;
                return std::make_unique<ForwardingStore>(m_keyring);
            },
            [this] {
                ++m_fileStoresMade;
                return std::make_unique<ForwardingStore>(m_files);
            });
    }

    MemorySecretItemStore m_keyring;
    MemorySecretItemStore m_files;
    int m_probes = 0;
    int m_secretServicesMade = 0;
    int m_fileStoresMade = 0;
};

TEST_F(SelectingSecretItemStoreTest, ChoosesOnFirstUseAndKeepsTheChoice)
{
    struct Case {
        const char *name;
        bool answers;
        Backend backend;
    };
    const Case cases[] = {
        {"keyring answers", true, Backend::secretService},
        {"no keyring", false, Backend::fileStore},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_probes = 0;
        // Resetting both stores between cases keeps one case's items out of the next; the factory
        // counters are neither reset nor checked here.
        m_keyring = {};
        m_files = {};
        auto store = selector(c.answers);
        EXPECT_EQ(store.backend(), Backend::undecided);
        // Building the selector must not probe. The first operation probes once, and that one
        // choice then serves all four calls.
        EXPECT_EQ(m_probes, 0);

        EXPECT_EQ(store.add(service, account, "value"), SecretStatus::success);
        EXPECT_EQ(store.update(service, account, "changed"), SecretStatus::success);
        EXPECT_EQ(store.find(service, account).data, "changed");
        EXPECT_EQ(store.findAll(service).items.size(), 1u);
        EXPECT_EQ(store.backend(), c.backend);
        EXPECT_EQ(m_probes, 1);
        const MemorySecretItemStore &used = c.answers ? m_keyring : m_files;
        const MemorySecretItemStore &unused = c.answers ? m_files : m_keyring;
        EXPECT_EQ(used.data(service, account), QByteArray("changed"));
        EXPECT_FALSE(unused.contains(service, account));
    }
}

TEST_F(SelectingSecretItemStoreTest, AKeyringThatFailsLaterIsNeverReplacedByFiles)
{
    auto store = selector(true);
    m_files.put(service, account, "from files");
    // The listing misses in the keyring even though the file store holds an item, because a
    // listing copies nothing.
    ASSERT_EQ(store.findAll(service).status, SecretStatus::itemNotFound);

    // From here the keyring reports noService for finds and adds, and the selector passes that
    // back instead of switching to files.
    m_keyring.findStatus = SecretStatus::noService;
    m_keyring.addStatus = SecretStatus::noService;
    EXPECT_EQ(store.find(service, account).status, SecretStatus::noService);
    EXPECT_EQ(store.add(service, account, "x"), SecretStatus::noService);
    EXPECT_EQ(store.backend(), Backend::secretService);
    EXPECT_EQ(m_files.findCount, 0);
    EXPECT_EQ(m_files.writeCount(), 0);
}

TEST_F(SelectingSecretItemStoreTest, CopiesAFileItemIntoAnEmptyKeyringOnce)
{
    m_files.put(service, account, "vault");
    auto store = selector(true);

    // The keyring misses, so the selector reads the file item and adds it to the keyring before
    // answering.
    const SecretLookup first = store.find(service, account);
    EXPECT_EQ(first.status, SecretStatus::success);
    EXPECT_EQ(first.data, "vault");
    EXPECT_EQ(m_keyring.data(service, account), QByteArray("vault"));
    EXPECT_EQ(m_keyring.addCount, 1);
    EXPECT_EQ(m_files.data(service, account), QByteArray("vault")) << "the file stays";
    EXPECT_EQ(m_files.writeCount(), 0);

    // From now on the keyring answers, even when the file changes.
    m_files.put(service, account, "older copy");
    EXPECT_EQ(store.find(service, account).data, "vault");
    EXPECT_EQ(m_keyring.addCount, 1);
    // Only the first find reached the file store; the keyring alone answered the second.
    EXPECT_EQ(m_files.findCount, 1);
}

TEST_F(SelectingSecretItemStoreTest, CopyAnswersWhatTheStoresSay)
{
    struct Case {
        const char *name;
        std::optional<QByteArray> fileItem;
        std::optional<std::int32_t> keyringFind;
        std::optional<std::int32_t> keyringAdd;
        std::optional<std::int32_t> fileFind;
        std::int32_t status;
        int adds;
    };
    // Each failure on the copy path answers with the failing store's status and no data. A failed
    // keyring find stops before files are read, and a failed file read adds nothing. A failed add
    // returns its status even though the file value was read.
    const Case cases[] = {
        {"neither holds it", std::nullopt, {}, {}, {}, SecretStatus::itemNotFound, 0},
        {"the copy cannot be stored", QByteArray("vault"), {}, SecretStatus::locked, {}, SecretStatus::locked, 1},
        {"the file cannot be read", QByteArray("vault"), {}, {}, SecretStatus::internalError,
         SecretStatus::internalError, 0},
        {"the keyring fails", QByteArray("vault"), SecretStatus::userCanceled, {}, {}, SecretStatus::userCanceled, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_keyring = {};
        m_files = {};
        if (c.fileItem)
            m_files.put(service, account, *c.fileItem);
        m_keyring.findStatus = c.keyringFind;
        m_keyring.addStatus = c.keyringAdd;
        m_files.findStatus = c.fileFind;
        auto store = selector(true);

        const SecretLookup lookup = store.find(service, account);
        EXPECT_EQ(lookup.status, c.status);
        EXPECT_TRUE(lookup.data.isEmpty());
        EXPECT_EQ(m_keyring.addCount, c.adds);
        EXPECT_FALSE(m_keyring.contains(service, account));
        EXPECT_EQ(m_files.writeCount(), 0);
    }
}

TEST_F(SelectingSecretItemStoreTest, FileStoreIsLeftAloneWhileTheKeyringAnswers)
{
    m_keyring.put(service, account, "keyring");
    m_files.put(service, account, "files");
    auto store = selector(true);

    EXPECT_EQ(store.find(service, account).data, "keyring");
    EXPECT_EQ(store.findAll(service).items.size(), 1u);
    // Emptying the keyring shows that a later listing miss still does not reach the file store,
    // which is never even built.
    m_keyring = {};
    EXPECT_EQ(store.findAll(service).status, SecretStatus::itemNotFound) << "listing copies nothing";
    EXPECT_EQ(m_fileStoresMade, 0);
}

TEST_F(SelectingSecretItemStoreTest, FileBackendCopiesNothing)
{
    m_keyring.put(service, account, "keyring");
    auto store = selector(false);
    // With the file backend the keyring's item is never seen, and the keyring factory is never
    // called.
    EXPECT_EQ(store.find(service, account).status, SecretStatus::itemNotFound);
    EXPECT_EQ(m_secretServicesMade, 0);
    EXPECT_EQ(m_fileStoresMade, 1);
}

TEST(SelectingSecretItemStoreNames, NameEachBackend)
{
    EXPECT_EQ(SelectingSecretItemStore::backendName(Backend::secretService), QStringLiteral("Secret Service"));
    EXPECT_EQ(SelectingSecretItemStore::backendName(Backend::fileStore), QStringLiteral("encrypted file"));
    EXPECT_EQ(SelectingSecretItemStore::backendName(Backend::undecided), QStringLiteral("undecided"));
}

} // namespace
} // namespace vantorel
