#pragma once

#include "IconStorage.h"
#include "Keychain.h"
#include "LicenseDraft.h"
#include "LicenseIndex.h"
#include "LicenseItem.h"
#include "LicenseListModel.h"

#include "platform/Clock.h"
#include "platform/DefaultsStore.h"
#include "platform/PreferencesFolder.h"
#include "platform/SecretItemStore.h"

#include <QObject>

#include <optional>
#include <vector>

namespace vantorel {

class AppSettings;

// The vault: owns the records, loads them once at construction, and writes the whole
// list back to the secure item store on every change, restoring the list when a write
// fails so that what is shown always matches what is stored.
class LicenseStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(int itemCount READ itemCount NOTIFY itemsChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool isShowingEditor READ isShowingEditor WRITE setShowingEditor NOTIFY isShowingEditorChanged)
    // The views' side: identities as canonical text, "" for none.
    Q_PROPERTY(QString selectedId READ selectedIdText WRITE setSelectedIdText NOTIFY selectedIDChanged)
    Q_PROPERTY(bool hasErrorMessage READ hasErrorMessage NOTIFY errorMessageChanged)
    Q_PROPERTY(QString errorMessage READ errorMessageText NOTIFY errorMessageChanged)
    Q_PROPERTY(vantorel::LicenseListModel *model READ model CONSTANT)

public:
    static inline const QString vaultAccount = QStringLiteral("license-items");
    static inline const QString legacyDefaultsKey = QStringLiteral("license-items-v1");
    static inline const QString openFailurePrefix = QStringLiteral("Your vault could not be opened securely. ");
    static inline const QString legacyDomainSuffix = QStringLiteral(".Orrisgate");

    // What the store reaches outside itself.
    struct Environment {
        SecretItemStore &secrets;
        DefaultsStore &standardDefaults;
        const PreferencesFolder &preferences;
        const Clock &clock;
        QString applicationDataPath; // the icon folder lies below it
        bool isDemoMode = false;
    };

    LicenseStore(AppSettings &settings, Environment environment, QObject *parent = nullptr);
    ~LicenseStore() override;

    const std::vector<LicenseItem> &items() const { return m_items; }
    int itemCount() const { return int(m_items.size()); }
    std::optional<QUuid> selectedID() const { return m_selectedID; }
    QString searchText() const { return m_searchText; }
    std::optional<QString> errorMessage() const { return m_errorMessage; }
    bool isShowingEditor() const { return m_isShowingEditor; }
    const LicenseDraft &draft() const { return m_draft; }

    void setSelectedID(std::optional<QUuid> id);
    void setSearchText(const QString &text);
    void setErrorMessage(std::optional<QString> message);
    void setShowingEditor(bool showing);
    void setDraft(const LicenseDraft &draft);

    // Derived on each access from the current list, sort order and search.
    std::vector<LicenseItem> sortedItems() const;
    std::vector<LicenseItem> filteredItems() const;
    std::optional<LicenseItem> selectedItem() const;
    // The same as positions in items(), for views over large vaults.
    const std::vector<int> &filteredPositions() const { return m_filtered; }

    Q_INVOKABLE void beginAdd();
    void beginEdit(const LicenseItem &item);
    // Applies the draft; on success the editor closes.
    Q_INVOKABLE void saveDraft();
    // By value: the record may be one of items(), which the deletion changes.
    void deleteItem(LicenseItem item);
    void toggleFavorite(const QUuid &id);

    // The same operations for the views, by identity text; an unknown identity does nothing.
    Q_INVOKABLE void beginEdit(const QString &id);
    Q_INVOKABLE void deleteItem(const QString &id);
    Q_INVOKABLE void toggleFavorite(const QString &id);
    // The alert was dismissed.
    Q_INVOKABLE void dismissErrorMessage() { setErrorMessage(std::nullopt); }

    QString selectedIdText() const { return m_selectedID ? canonicalUuidText(*m_selectedID) : QString(); }
    void setSelectedIdText(const QString &id);
    bool hasErrorMessage() const { return m_errorMessage.has_value(); }
    QString errorMessageText() const { return m_errorMessage.value_or(QString()); }
    // The record of that identity, if there is one.
    std::optional<LicenseItem> item(const QUuid &id) const;
    // Positions of the records of the sorted list that a search text finds (for a second
    // search, like the panel's, that is independent of searchText).
    std::vector<int> search(const QString &searchText);

    const IconStorage &iconStorage() const { return m_iconStorage; }
    LicenseListModel *model() const { return m_model; }

signals:
    void itemsChanged();
    void selectedIDChanged();
    void searchTextChanged();
    void errorMessageChanged();
    void isShowingEditorChanged();
    void draftChanged();
    // The sorted list may have changed (items or sort order).
    void sortedItemsChanged();
    // The filtered list may have changed (items, sort order or search).
    void filteredItemsChanged();

private:
    void load();
    Result<void> persist();
    // Stores the changed list; when that fails, puts `before` and that selection back and
    // shows why, so that what is shown always matches what is stored. Views hear either way.
    bool persistOrRollBack(std::vector<LicenseItem> before, std::optional<QUuid> selectionOnFailure,
                           bool selectionChanges);
    // Refuses a change while the vault failed to open, so a partial list never replaces it.
    bool refuseChangeAfterFailedOpen();
    void setItems(std::vector<LicenseItem> items);
    std::optional<std::size_t> positionOf(const QUuid &id) const;
    void refreshDerived();
    std::vector<LicenseItem> itemsAt(const std::vector<int> &positions) const;
    std::optional<QByteArray> legacyDomainVault(QString *domain) const;

    AppSettings &m_settings;
    Environment m_environment;
    Keychain m_keychain;
    IconStorage m_iconStorage;
    LicenseIndex m_index;
    LicenseListModel *m_model = nullptr;

    std::vector<LicenseItem> m_items;
    std::optional<QUuid> m_selectedID;
    QString m_searchText;
    std::optional<QString> m_errorMessage;
    bool m_isShowingEditor = false;
    LicenseDraft m_draft;
    std::optional<QString> m_openFailure;

    std::vector<int> m_sorted;
    std::vector<int> m_filtered;
};

} // namespace vantorel
