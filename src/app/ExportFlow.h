#pragma once

#include "TransferActivity.h"

#include "vault/LicenseStore.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// Exports every record, keys included, as CSV or JSON: each export needs the owner's
// authentication, and one authentication lets one export be written.
class ExportFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The vault's transfer owns its export.")
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)

public:
    ExportFlow(TransferActivity &activity, LicenseStore &store, QObject *parent = nullptr);

    // The file chooser's filters in the order exportFormat() counts them.
    static QStringList nameFilters();

    // Asks the owner's authentication; exportAuthorized() then lets one export be written.
    Q_INVOKABLE void requestExport();
    // "csv", "json" or "keepass-xml"; written atomically, readable by the owner alone.
    Q_INVOKABLE void exportTo(const QUrl &file, const QString &format);
    // The format of an export: by the file's suffix where it names one, else by the chooser's
    // filter (0 CSV, 1 JSON, 2 KeePass 2 XML).
    Q_INVOKABLE static QString exportFormat(const QUrl &file, int filterIndex);

signals:
    void exportAuthorized();

private:
    TransferActivity &m_activity;
    LicenseStore &m_store;
    bool m_granted = false;
};

} // namespace vantorel
