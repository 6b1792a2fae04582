/*
 * Builds the five transfer flows over one TransferActivity that each takes by reference, and
 * passes that activity's busy, finished and dropped signals on unchanged, so QML watches one
 * object for all of them.
 */
#include "VaultTransfer.h"

#include <QDir>
#include <QStandardPaths>

namespace vantorel {

// m_activity is declared before the flows, so it is built before any flow that takes it.
VaultTransfer::VaultTransfer(Environment environment, QObject *parent)
    : QObject(parent)
    , m_activity(environment.authentication, environment.runner)
    , m_import(m_activity, environment.store, environment.clock)
    , m_export(m_activity, environment.store)
    , m_renewalsExport(m_activity, environment.store, environment.clock)
    , m_backup(m_activity, environment.store, environment.clock, environment.keyCost)
    , m_restore(m_activity, environment.store)
{
    connect(&m_activity, &TransferActivity::busyChanged, this, &VaultTransfer::busyChanged);
    connect(&m_activity, &TransferActivity::finished, this, &VaultTransfer::finished);
    connect(&m_activity, &TransferActivity::dropped, this, &VaultTransfer::dropped);
}

QUrl VaultTransfer::startFolder()
{
    // Documents may be unset or name a folder that does not exist; either way the home folder is
    // used.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QUrl::fromLocalFile(!documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath());
}

} // namespace vantorel
