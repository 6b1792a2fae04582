/*
 * Declares a QML object with a writable store and read-only exists and card, which both notify
 * through cardChanged.
 */
#pragma once

#include "LicenseCard.h"

#include "vault/LicenseStore.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// The store's selected record as the detail column shows it; follows every change.
class SelectedLicense : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantorel::LicenseStore *store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(bool exists READ exists NOTIFY cardChanged)
    Q_PROPERTY(vantorel::LicenseCard card READ card NOTIFY cardChanged)

public:
    explicit SelectedLicense(QObject *parent = nullptr);

    LicenseStore *store() const { return m_store; }
    void setStore(LicenseStore *store);
    bool exists() const { return m_exists; }
    LicenseCard card() const { return m_card; }

signals:
    void storeChanged();
    void cardChanged();

private:
    void refresh();

    // Reads as null once the store is destroyed.
    QPointer<LicenseStore> m_store;
    // False, with a default card, until a store with a selection is set.
    bool m_exists = false;
    LicenseCard m_card;
};

} // namespace vantorel
