#pragma once

#include "vault/LicenseListModel.h"
#include "vault/LicenseStore.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// A search of its own over the store's sorted records (the panel's), independent of the
// main window's search text. Its model follows the store and the text.
class TrayPanelSearch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantorel::LicenseStore *store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(vantorel::LicenseListModel *model READ model CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY resultsChanged)
    Q_PROPERTY(QString emptySymbol READ emptySymbol NOTIFY resultsChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY resultsChanged)
    Q_PROPERTY(QString emptyHelp READ emptyHelp NOTIFY resultsChanged)

public:
    explicit TrayPanelSearch(QObject *parent = nullptr);

    LicenseStore *store() const { return m_store; }
    void setStore(LicenseStore *store);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    LicenseListModel *model() const { return m_model; }

    bool isEmpty() const { return m_model->rowCount() == 0; }
    // A vault with records that the search misses, or a vault with none.
    QString emptySymbol() const;
    QString emptyTitle() const;
    QString emptyHelp() const;

signals:
    void storeChanged();
    void searchTextChanged();
    void resultsChanged();

private:
    void refresh();
    bool vaultHasRecords() const { return m_store && !m_store->items().empty(); }

    QPointer<LicenseStore> m_store;
    QString m_searchText;
    LicenseListModel *m_model;
};

} // namespace vantorel
