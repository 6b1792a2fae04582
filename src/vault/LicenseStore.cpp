#include "LicenseStore.h"

#include "LicenseCodec.h"
#include "LicenseListModel.h"
#include "SampleData.h"
#include "ScreenshotDemo.h"

#include "services/AppSettings.h"

#include <QSet>

#include <simdjson.h>

namespace vantorel {

namespace {

// Every change finds its record by identity, so a repeated one would make an edit of the
// later record overwrite the earlier. The later one gets a new identity, stored with the
// next save.
std::vector<LicenseItem> withUniqueIds(std::vector<LicenseItem> items)
{
    QSet<QUuid> seen;
    seen.reserve(qsizetype(items.size()));
    for (LicenseItem &item : items) {
        while (seen.contains(item.id))
            item.id = QUuid::createUuid();
        seen.insert(item.id);
    }
    return items;
}

} // namespace

LicenseStore::LicenseStore(AppSettings &settings, Environment environment, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_environment(environment)
    , m_keychain(environment.secrets)
    , m_iconStorage(environment.applicationDataPath)
    , m_model(new LicenseListModel(this))
    , m_draft(LicenseDraft::empty(environment.clock))
{
    load();
    if (!m_items.empty())
        m_selectedID = m_items.front().id;
    refreshDerived();
    connect(&m_settings, &AppSettings::sortOrderChanged, this, &LicenseStore::refreshDerived);
}

LicenseStore::~LicenseStore() = default;

void LicenseStore::load()
{
    if (m_environment.isDemoMode) {
        setItems(ScreenshotDemo::demoItems(m_environment.clock));
        return;
    }

    auto fail = [this](const QString &description) {
        setItems({});
        m_openFailure = description;
        m_errorMessage = openFailurePrefix + description;
    };

    auto stored = m_keychain.read(vaultAccount);
    if (!stored)
        return fail(stored.error().description());

    if (!stored.value().isEmpty()) {
        auto decoded = LicenseCodec::decodeVault(stored.value());
        if (!decoded)
            return fail(decoded.error().description);
        setItems(withUniqueIds(std::move(decoded).value()));
        return;
    }

    // Nothing stored yet: an older version may have kept the vault in the preferences.
    std::optional<QByteArray> legacy;
    if (const DefaultsValue value = m_environment.standardDefaults.value(legacyDefaultsKey);
        value.kind == DefaultsValue::Kind::Data)
        legacy = value.data;
    if (!legacy)
        legacy = legacyDomainVault(nullptr);

    if (!legacy) {
        setItems(SampleData::sampleItems(m_environment.clock));
        return;
    }

    auto decoded = LicenseCodec::decodeVault(*legacy);
    if (!decoded)
        return fail(decoded.error().description);
    setItems(withUniqueIds(std::move(decoded).value()));
    if (auto persisted = persist(); !persisted)
        return fail(persisted.error().description);

    m_environment.standardDefaults.remove(legacyDefaultsKey);
    QString domain;
    legacyDomainVault(&domain);
    if (!domain.isEmpty())
        m_environment.preferences.openDomain(domain)->remove(legacyDefaultsKey);
}

// The vault kept by the first legacy preferences domain, if there is one; names the domain.
std::optional<QByteArray> LicenseStore::legacyDomainVault(QString *domain) const
{
    const auto names = m_environment.preferences.fileNames();
    if (!names)
        return std::nullopt;
    const QString suffix = legacyDomainSuffix + m_environment.preferences.domainFileSuffix();
    for (const QString &name : *names) {
        if (!name.endsWith(suffix))
            continue;
        const QString found = name.chopped(m_environment.preferences.domainFileSuffix().size());
        if (domain)
            *domain = found;
        const DefaultsValue value = m_environment.preferences.openDomain(found)->value(legacyDefaultsKey);
        if (value.kind == DefaultsValue::Kind::Data)
            return value.data;
        return std::nullopt;
    }
    return std::nullopt;
}

Result<void> LicenseStore::persist()
{
    // Demo records never reach the user's stored vault.
    if (m_environment.isDemoMode)
        return {};
    const QByteArray json = LicenseCodec::encodeVault(m_items);
    if (!simdjson::validate_utf8(json.constData(), size_t(json.size())))
        return Error{KeychainError::invalidData().description()};
    auto saved = m_keychain.save(json, vaultAccount);
    if (!saved)
        return Error{saved.error().description()};
    return {};
}

bool LicenseStore::persistOrRollBack(std::vector<LicenseItem> before, std::optional<QUuid> selectionOnFailure,
                                     bool selectionChanges)
{
    const Result<void> persisted = persist();
    if (!persisted) {
        setItems(std::move(before));
        m_selectedID = selectionOnFailure;
    }
    refreshDerived();
    emit itemsChanged();
    if (selectionChanges)
        emit selectedIDChanged();
    if (!persisted)
        setErrorMessage(persisted.error().description);
    return persisted.ok();
}

bool LicenseStore::refuseChangeAfterFailedOpen()
{
    if (!m_openFailure)
        return false;
    setErrorMessage(openFailurePrefix + *m_openFailure);
    return true;
}

void LicenseStore::setItems(std::vector<LicenseItem> items)
{
    m_items = std::move(items);
    m_index.reset(m_items.size());
}

std::optional<std::size_t> LicenseStore::positionOf(const QUuid &id) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i].id == id)
            return i;
    return std::nullopt;
}

void LicenseStore::refreshDerived()
{
    m_sorted = m_index.sorted(m_items, m_settings.sortOrder());
    m_filtered = m_index.filter(m_items, m_sorted, m_searchText);
    m_model->update(m_items, m_filtered);
    emit sortedItemsChanged();
    emit filteredItemsChanged();
}

void LicenseStore::setSelectedID(std::optional<QUuid> id)
{
    m_selectedID = id;
    emit selectedIDChanged();
}

void LicenseStore::setSearchText(const QString &text)
{
    m_searchText = text;
    emit searchTextChanged();
    m_filtered = m_index.filter(m_items, m_sorted, m_searchText);
    m_model->update(m_items, m_filtered);
    emit filteredItemsChanged();
}

void LicenseStore::setErrorMessage(std::optional<QString> message)
{
    m_errorMessage = std::move(message);
    emit errorMessageChanged();
}

void LicenseStore::setShowingEditor(bool showing)
{
    m_isShowingEditor = showing;
    emit isShowingEditorChanged();
}

void LicenseStore::setDraft(const LicenseDraft &draft)
{
    m_draft = draft;
    emit draftChanged();
}

std::vector<LicenseItem> LicenseStore::itemsAt(const std::vector<int> &positions) const
{
    std::vector<LicenseItem> result;
    result.reserve(positions.size());
    for (int position : positions)
        result.push_back(m_items[std::size_t(position)]);
    return result;
}

std::vector<LicenseItem> LicenseStore::sortedItems() const { return itemsAt(m_sorted); }
std::vector<LicenseItem> LicenseStore::filteredItems() const { return itemsAt(m_filtered); }

std::optional<LicenseItem> LicenseStore::selectedItem() const
{
    if (!m_selectedID) {
        if (m_filtered.empty())
            return std::nullopt;
        return m_items[std::size_t(m_filtered.front())];
    }
    if (auto position = positionOf(*m_selectedID))
        return m_items[*position];
    return std::nullopt;
}

void LicenseStore::beginAdd()
{
    setDraft(LicenseDraft::empty(m_environment.clock));
    setShowingEditor(true);
}

void LicenseStore::beginEdit(const LicenseItem &item)
{
    setDraft(LicenseDraft::from(item, m_environment.clock));
    setShowingEditor(true);
}

void LicenseStore::saveDraft()
{
    if (refuseChangeAfterFailedOpen())
        return;

    LicenseItem item = m_draft.makeItem(m_environment.clock);
    item.updatedAt = m_environment.clock.now();
    std::vector<LicenseItem> rollback = m_items;
    const auto existing = positionOf(item.id);

    auto iconFailure = [this](const Error &error) { setErrorMessage(error.description); };

    if (existing) {
        const LicenseItem &stored = m_items[*existing];
        item.createdAt = stored.createdAt;
        if (m_draft.removedIcon) {
            if (auto removed = m_iconStorage.removeIcon(stored.iconFilename); !removed)
                return iconFailure(removed.error());
            item.iconFilename.reset();
        } else if (m_draft.selectedIconURL) {
            // Imported before the old file goes: the chosen file may be that very file.
            auto imported = m_iconStorage.importIcon(*m_draft.selectedIconURL, item.id);
            if (!imported)
                return iconFailure(imported.error());
            if (stored.iconFilename != imported.value())
                if (auto removed = m_iconStorage.removeIcon(stored.iconFilename); !removed)
                    return iconFailure(removed.error());
            item.iconFilename = imported.value();
        }
        m_items[*existing] = item;
        m_index.replaced(*existing);
    } else {
        if (m_draft.selectedIconURL) {
            auto imported = m_iconStorage.importIcon(*m_draft.selectedIconURL, item.id);
            if (!imported)
                return iconFailure(imported.error());
            item.iconFilename = imported.value();
        }
        m_items.push_back(item);
        m_index.appended();
    }
    m_selectedID = item.id;

    if (persistOrRollBack(std::move(rollback), m_selectedID, true))
        setShowingEditor(false);
}

void LicenseStore::deleteItem(LicenseItem item)
{
    if (refuseChangeAfterFailedOpen())
        return;

    std::vector<LicenseItem> rollback = m_items;
    for (std::size_t i = m_items.size(); i-- > 0;) {
        if (m_items[i].id == item.id) {
            m_items.erase(m_items.begin() + std::ptrdiff_t(i));
            m_index.erased(i);
        }
    }
    refreshDerived();
    if (m_selectedID == item.id)
        m_selectedID = m_filtered.empty() ? std::nullopt
                                          : std::optional<QUuid>(m_items[std::size_t(m_filtered.front())].id);

    if (!persistOrRollBack(std::move(rollback), item.id, true))
        return;
    if (auto removed = m_iconStorage.removeIcon(item.iconFilename); !removed)
        setErrorMessage(removed.error().description);
}

void LicenseStore::toggleFavorite(const QUuid &id)
{
    const auto position = positionOf(id);
    if (!position)
        return;
    if (refuseChangeAfterFailedOpen())
        return;

    std::vector<LicenseItem> rollback = m_items;
    m_items[*position].isFavorite = !m_items[*position].isFavorite;

    persistOrRollBack(std::move(rollback), m_selectedID, false);
}

} // namespace vantorel

namespace vantorel {

void LicenseStore::beginEdit(const QString &id)
{
    if (const auto uuid = parseCanonicalUuid(id))
        if (const auto found = item(*uuid))
            beginEdit(*found);
}

void LicenseStore::deleteItem(const QString &id)
{
    if (const auto uuid = parseCanonicalUuid(id))
        if (const auto found = item(*uuid))
            deleteItem(*found);
}

void LicenseStore::toggleFavorite(const QString &id)
{
    if (const auto uuid = parseCanonicalUuid(id))
        toggleFavorite(*uuid);
}

void LicenseStore::setSelectedIdText(const QString &id)
{
    setSelectedID(id.isEmpty() ? std::nullopt : parseCanonicalUuid(id));
}

std::optional<LicenseItem> LicenseStore::item(const QUuid &id) const
{
    if (const auto position = positionOf(id))
        return m_items[*position];
    return std::nullopt;
}

std::vector<int> LicenseStore::search(const QString &searchText)
{
    return m_index.filter(m_items, m_sorted, searchText);
}

} // namespace vantorel
