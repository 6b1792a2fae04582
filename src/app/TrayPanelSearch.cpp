/*
 * Keeps a LicenseListModel filled with the store's records, filtered by this object's own search
 * text. It refills on store signals, on new text and on a new store, and emits resultsChanged
 * after each refill so the empty-state texts are read again.
 */
#include "TrayPanelSearch.h"

namespace vantorel {

TrayPanelSearch::TrayPanelSearch(QObject *parent) : QObject(parent), m_model(new LicenseListModel(this)) {}

void TrayPanelSearch::setStore(LicenseStore *store)
{
    if (m_store == store)
        return;
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store) {
        connect(m_store, &LicenseStore::sortedItemsChanged, this, &TrayPanelSearch::refresh);
        connect(m_store, &LicenseStore::itemsChanged, this, &TrayPanelSearch::refresh);
        connect(m_store, &LicenseStore::renewalWindowChanged, this,
                [this] { m_model->setRenewalWindow(m_store->renewalWindow()); });
        // Copies the current window at once instead of waiting for the next change signal.
        m_model->setRenewalWindow(m_store->renewalWindow());
    }
    emit storeChanged();
    refresh();
}

void TrayPanelSearch::setSearchText(const QString &text)
{
    if (m_searchText == text)
        return;
    m_searchText = text;
    emit searchTextChanged();
    refresh();
}

void TrayPanelSearch::refresh()
{
    // With no store, the model is emptied using a shared empty record set.
    static const LicenseRecords none;
    if (m_store)
        m_model->update(m_store->items(), m_store->search(m_searchText));
    else
        m_model->update(none, {});
    emit resultsChanged();
}

QString TrayPanelSearch::emptySymbol() const
{
    // Records present but none shown means the search missed; no records means the vault is empty.
    return vaultHasRecords() ? QStringLiteral("magnifyingglass") : QStringLiteral("key.horizontal");
}

QString TrayPanelSearch::emptyTitle() const
{
    return vaultHasRecords() ? tr("No Matches") : tr("No Keys Saved");
}

QString TrayPanelSearch::emptyHelp() const
{
    return vaultHasRecords() ? tr("Try a different search.") : tr("Add a license in Vantorel.");
}

} // namespace vantorel
