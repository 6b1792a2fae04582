/*
 * Keeps a LicenseCard copy of the store's selected item. setStore connects four store signals to
 * refresh. refresh rebuilds the card with the store's renewal window and emits cardChanged only
 * when existence or the card differ.
 */
#include "SelectedLicense.h"

namespace vantorel {

SelectedLicense::SelectedLicense(QObject *parent) : QObject(parent) {}

void SelectedLicense::setStore(LicenseStore *store)
{
    if (m_store == store)
        return;
    // Cuts every connection from the old store to this object, so it no longer triggers refresh.
    if (m_store)
        disconnect(m_store, nullptr, this, nullptr);
    m_store = store;
    if (m_store) {
        connect(m_store, &LicenseStore::selectedIdChanged, this, &SelectedLicense::refresh);
        connect(m_store, &LicenseStore::itemsChanged, this, &SelectedLicense::refresh);
        connect(m_store, &LicenseStore::filteredItemsChanged, this, &SelectedLicense::refresh);
        connect(m_store, &LicenseStore::renewalWindowChanged, this, &SelectedLicense::refresh);
    }
    emit storeChanged();
    refresh();
}

void SelectedLicense::refresh()
{
    const auto item = m_store ? m_store->selectedItem() : std::nullopt;
    const LicenseCard card = item ? LicenseCard::from(*item, m_store->renewalWindow()) : LicenseCard();
    // Nothing changed, e.g. an itemsChanged that left the selected record as it was, so no signal
    // goes out.
    if (bool(item) == m_exists && card == m_card)
        return;
    m_exists = bool(item);
    m_card = card;
    emit cardChanged();
}

} // namespace vantorel
