/*
 * Keeps the draft an editor opened with and compares the store's current draft to it, with the
 * store's signals driving the comparison; newLicense opens a fresh draft only when nothing would
 * be lost.
 */
#include "DraftGuard.h"

#include "vault/LicenseStore.h"

namespace vantorel {

DraftGuard::DraftGuard(LicenseStore &store, QObject *parent) : QObject(parent), m_store(store)
{
    connect(&m_store, &LicenseStore::isShowingEditorChanged, this, &DraftGuard::follow);
    connect(&m_store, &LicenseStore::draftChanged, this, &DraftGuard::changed);
    // Run once here so an editor already open at construction gets its baseline.
    follow();
}

void DraftGuard::follow()
{
    const bool showing = m_store.isShowingEditor();
    // The draft an editor opens with is the one its changes are measured against.
    if (showing && !m_wasShowing)
        m_opened = m_store.draft();
    m_wasShowing = showing;
    emit changed();
}

bool DraftGuard::hasUnsavedChanges() const
{
    return m_store.isShowingEditor() && !(m_store.draft() == m_opened);
}

bool DraftGuard::newLicense()
{
    if (hasUnsavedChanges())
        return false;
    m_store.beginAdd();
    // The fresh draft becomes the baseline, so it does not count as unsaved.
    m_opened = m_store.draft();
    emit changed();
    return true;
}

} // namespace vantorel
