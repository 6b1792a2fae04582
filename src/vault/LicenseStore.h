#pragma once

#include "ChangeJournal.h"
#include "IconStorage.h"
#include "Keychain.h"
#include "LicenseDraft.h"
#include "LicenseFileStore.h"
#include "LicenseIndex.h"
#include "LicenseItem.h"
#include "LicenseListModel.h"
#include "VaultBackup.h"
#include "VaultWriter.h"

#include "platform/BackgroundRunner.h"
#include "platform/Clock.h"
#include "platform/DefaultsStore.h"
#include "platform/PreferencesFolder.h"
#include "platform/SecretItemStore.h"
#include "platform/VaultLock.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vantorel {

class AppSettings;

// The vault: owns the records, reads them once, in the background from construction on, and
// writes the whole list back to the secure item store after every change, also in the
// background. A change shows at once; when its write fails, that change is undone (and
// only that one: a later change stays and is written again) so that what is shown always
// matches what is stored. Everything that reads the records waits for them first.
class LicenseStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemsChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool isShowingEditor READ isShowingEditor WRITE setShowingEditor NOTIFY isShowingEditorChanged)
    // The views' side: identities as canonical text, "" for none.
    Q_PROPERTY(QString selectedId READ selectedId WRITE setSelectedId NOTIFY selectedIdChanged)
    Q_PROPERTY(bool hasErrorMessage READ hasErrorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY errorMessageChanged)
    Q_PROPERTY(vantorel::LicenseListModel *model READ model CONSTANT)

public:
    static inline const QString vaultAccount = QStringLiteral("license-items");
    // "Your vault could not be opened securely. " and why, in the user's language.
    static QString openFailureText(const QString &description);

    // What the store reaches outside itself.
    struct Environment {
        SecretItemStore &secrets;
        // This process's knowledge of what `secrets` holds; one per process, like the store.
        KeychainCache &keychainCache;
        DefaultsStore &standardDefaults;
        const PreferencesFolder &preferences;
        const Clock &clock;
        QString applicationDataPath; // the icon folder lies below it
        bool isDemoMode = false;
        // Where the vault is read and written; none runs each read and write at once.
        BackgroundRunner *runner = nullptr;
        // Shared with the other processes that write the vault; none for a vault no other
        // process writes.
        VaultLock *lock = nullptr;
        // Makes every search text and name key on the worker right after the read, so the
        // first keystroke finds them; off for a process that may never search or sort.
        bool prepareSearchAfterLoad = true;
        // Shows the sample record while nothing is stored; off where only stored records may
        // be shown or written, as a record printed by a command line must be found by the next.
        bool sampleWhenNothingStored = true;
    };

    LicenseStore(AppSettings &settings, Environment environment, QObject *parent = nullptr);
    // Waits for the read and the writes still running.
    ~LicenseStore() override;

    // Blocks until the vault is read (at once when it is), with every outcome of the read
    // applied: records, selection, the message of a failure.
    Q_INVOKABLE void waitUntilLoaded() const;
    bool isLoaded() const { return m_loaded; }
    // Blocks until every change made so far is stored or undone (at quit).
    void waitUntilWritten();

    const LicenseRecords &items() const { waitUntilLoaded(); return records(); }
    int itemCount() const { return int(items().size()); }
    std::optional<QUuid> selectedUuid() const { waitUntilLoaded(); return m_selectedUuid; }
    QString searchText() const { return m_searchText; }
    std::optional<QString> errorMessage() const { waitUntilLoaded(); return m_errorMessage; }
    bool isShowingEditor() const { return m_isShowingEditor; }
    const LicenseDraft &draft() const { return m_draft; }

    void setSelectedUuid(std::optional<QUuid> id);
    void setSearchText(const QString &text);
    void setErrorMessage(std::optional<QString> message);
    void setShowingEditor(bool showing);
    void setDraft(const LicenseDraft &draft);

    // Derived on each access from the current list, sort order and search.
    std::vector<LicenseItem> sortedItems() const;
    std::vector<LicenseItem> filteredItems() const;
    std::optional<LicenseItem> selectedItem() const;
    // The same as positions in items(), for views over large vaults.
    const std::vector<int> &filteredPositions() const { waitUntilLoaded(); return m_filtered; }

    Q_INVOKABLE void beginAdd();
    void beginEdit(const LicenseItem &item);
    // Applies the draft; on success the editor closes.
    Q_INVOKABLE void saveDraft();
    // By value: the record may be one of items(), which the deletion changes.
    void deleteItem(LicenseItem item);
    void toggleFavorite(const QUuid &id);
    // How a bulk change ended: true once stored; false when it was refused or its write
    // failed and it was taken back (the error message says why). Runs exactly once.
    using Finished = std::function<void(bool stored)>;
    // Adds records (an import) as one change: stored with one write, or all taken back when
    // that write fails, as any change is.
    void addItems(std::vector<LicenseItem> items, Finished finished = {});

    // What a restore does with the records the vault has.
    enum class RestoreMode { merge, replace };
    // Brings a backup in as one change: merged by identity (a record the vault lacks is
    // added, one it has is replaced when the backup's was changed later) or in place of
    // every record. The icons of the records it brings are written first; when one cannot
    // be, nothing changes and the message says why.
    void restore(const VaultBackup::Contents &backup, RestoreMode mode, Finished finished = {});
    // Encrypts the chosen file into the file store for the draft and adds it to the draft's
    // files, within the limits of one file and of all the vault's files together (those of
    // the stored records and of the draft). Saving the draft keeps it; closing the editor
    // without saving it, or after taking it out of the draft, removes it again.
    Result<void> addFileToDraft(const QString &path);
    // Every record and the icons and files they name, for a backup.
    VaultBackup::Contents backupContents() const;
    // Reads the vault again in the background when another process wrote it since, and
    // shows its records (the selection kept); for when a window comes forward.
    Q_INVOKABLE void refreshIfChangedElsewhere() { refreshThen({}); }
    // The same, then runs `done` on the GUI thread, for what must show the vault as stored
    // now. While a write runs, `done` runs at once: that write brings the other records.
    void refreshThen(std::function<void()> done);

    // The same operations for the views, by identity text; an unknown identity does nothing.
    Q_INVOKABLE void beginEdit(const QString &id);
    Q_INVOKABLE void deleteItem(const QString &id);
    Q_INVOKABLE void toggleFavorite(const QString &id);
    // The alert was dismissed.
    Q_INVOKABLE void dismissErrorMessage() { setErrorMessage(std::nullopt); }

    QString selectedId() const;
    void setSelectedId(const QString &id);
    bool hasErrorMessage() const { return errorMessage().has_value(); }
    QString errorMessageText() const { return errorMessage().value_or(QString()); }
    // The record of that identity, if there is one.
    std::optional<LicenseItem> item(const QUuid &id) const;
    // Positions of the records of the sorted list that a search text finds (for a second
    // search, like the panel's, that is independent of searchText).
    std::vector<int> search(const QString &searchText);

    const IconStorage &iconStorage() const { return m_iconStorage; }
    const LicenseFileStore &fileStore() const { return m_fileStore; }
    LicenseListModel *model() const { waitUntilLoaded(); return m_model; }

    // The day and reminder lead that renewals are marked against in every view. It follows
    // the reminder setting; the owner calls dayChanged() when a new day begins.
    RenewalWindow renewalWindow() const { return m_renewalWindow; }
    void dayChanged() { updateRenewalWindow(); }

signals:
    void itemsChanged();
    void selectedIdChanged();
    void searchTextChanged();
    void errorMessageChanged();
    void isShowingEditorChanged();
    void draftChanged();
    // The sorted list may have changed (items or sort order).
    void sortedItemsChanged();
    void renewalWindowChanged();
    // The filtered list may have changed (items, sort order or search).
    void filteredItemsChanged();

private:
    // What the background read found.
    struct LoadOutcome {
        enum class Kind { loaded, nothingStored, failed } kind = Kind::failed;
        LicenseRecords items;
        LicenseIndex index;
        // The records in `order`, when the read sorted them.
        std::optional<std::vector<int>> sorted;
        LicenseSortOrder order = LicenseSortOrder::Favorites;
        QString failure;
    };
    using Journal = ChangeJournal<QUuid, LicenseItem>;
    using RecordChange = Journal::RecordChange;
    using PendingChange = Journal::Change;

    // Worker side of the read, sorting included: the names' collation keys are slow to make.
    void readVault(LoadOutcome &outcome, LicenseSortOrder order);
    void updateRenewalWindow();
    // GUI side: applies what the read found, then has the search prepared in the background.
    void finishLoading(LoadOutcome outcome);
    void prepareSearch();
    // Changes wait until the background preparation, which reads the records, is done.
    void waitUntilPrepared();
    // Nothing stored yet: the vault an older version kept in the preferences, else the sample.
    void adoptLegacyOrSample();
    void failOpening(const QString &description);
    Result<void> persist(const LicenseRecords &items);
    // On the worker: stores a write's vault under the lock, merged over another process's
    // change when there was one.
    Result<void> persistShared(VaultWriter::Job &job);
    // On the worker: the vault as stored now, read past the cache.
    Result<std::vector<LicenseItem>> readStoredVault();
    // Records another process stored, with the changes not yet stored here on top.
    void adoptStoredElsewhere(std::vector<LicenseItem> stored);
    // Shows a change at once and writes it in the background; a failed write undoes it.
    void submit(PendingChange change);
    // Has the change report its outcome to `finished`.
    static void reportTo(PendingChange &change, Finished finished);
    void writeFinished(std::uint64_t through, const Result<void> &outcome, VaultWriter::Job &job);
    void undo(const RecordChange &change);
    // Refuses a change while the vault failed to open, so a partial list never replaces it.
    bool refuseChangeAfterFailedOpen();
    void setItems(LicenseRecords items);
    const LicenseRecords &records() const { return *m_items; }
    // The records to change, no longer shared with a write that still reads them.
    LicenseRecords &changeableRecords();
    // The same for a whole new list, which needs no copy of the old one.
    void replaceRecords(LicenseRecords records);
    std::optional<std::size_t> positionOf(const QUuid &id) const;
    void refreshDerived();
    // After only the record at `position` changed: moves it rather than sorting again.
    void refreshAfterChangeAt(std::size_t position);
    void showDerived();
    std::vector<LicenseItem> itemsAt(const std::vector<int> &positions) const;
    // Gives the saved record the draft's icon: the chosen picture imported, or none when the
    // draft removed it; the file of the stored record (none for a new one) goes when replaced.
    Result<void> applyDraftIcon(LicenseItem &item, const LicenseItem *stored);
    // Removes the files added while the editor was open that its stored record does not
    // hold: the editor closed without saving them, or they were taken out again.
    void discardUnsavedDraftFiles();
    // Removes the files; a failure shows its message.
    void removeFiles(const LicenseFiles &files);

    AppSettings &m_settings;
    Environment m_environment;
    Keychain m_keychain;
    IconStorage m_iconStorage;
    LicenseFileStore m_fileStore;
    LicenseIndex m_index;
    LicenseListModel *m_model = nullptr;
    RenewalWindow m_renewalWindow;
    InlineBackgroundRunner m_inlineRunner;
    BackgroundRunner *m_runner;

    bool m_loaded = false;
    bool m_preparing = false;
    // Shared with the write storing them, so a write takes no copy; a change while that
    // write runs copies them first (changeableRecords()).
    std::shared_ptr<LicenseRecords> m_items = std::make_shared<LicenseRecords>();
    std::optional<QUuid> m_selectedUuid;
    QString m_searchText;
    std::optional<QString> m_errorMessage;
    bool m_isShowingEditor = false;
    LicenseDraft m_draft;
    LicenseFiles m_filesAddedToDraft;
    std::optional<QString> m_openFailure;

    std::vector<int> m_sorted;
    std::vector<int> m_filtered;

    QByteArray m_revision; // the lock's mark as last read or written here; worker only
    Journal m_journal; // the changes shown but not yet known to be stored
    std::unique_ptr<VaultWriter> m_writer;
};

} // namespace vantorel
