#pragma once

#include "TransferActivity.h"

#include "platform/Clock.h"
#include "vault/LicenseStore.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// Exports the renewal dates as a calendar file, without keys or notes, so with no
// authentication: nothing secret leaves the vault.
class RenewalsExportFlow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The vault's transfer owns its renewals export.")
    Q_PROPERTY(QStringList nameFilters READ nameFilters CONSTANT)

public:
    RenewalsExportFlow(TransferActivity &activity, LicenseStore &store, const Clock &clock, QObject *parent = nullptr);

    static QStringList nameFilters() { return {tr("iCalendar file (*.ics)"), tr("All files (*)")}; }

    // renewalsExportAllowed() when a record has a renewal date, else a message that none has.
    Q_INVOKABLE void requestRenewalsExport();
    // Written atomically, readable by the owner alone; alarms at the reminder days ahead.
    Q_INVOKABLE void exportRenewalsTo(const QUrl &file);

signals:
    void renewalsExportAllowed();

private:
    TransferActivity &m_activity;
    LicenseStore &m_store;
    const Clock &m_clock;
};

} // namespace vantorel
