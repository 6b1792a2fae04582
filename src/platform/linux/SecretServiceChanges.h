#pragma once

#include <QObject>

namespace vantorel {

// Tells when any item of the session's Secret Service changed, was made or went (another
// process wrote the vault, say): the collections' signals on the session bus. Nothing
// without a bus.
class SecretServiceChanges : public QObject {
    Q_OBJECT

public:
    explicit SecretServiceChanges(QObject *parent = nullptr);

signals:
    void itemChanged();

private slots:
    void onItemChanged();
};

} // namespace vantorel
