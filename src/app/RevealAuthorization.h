#pragma once

#include "services/AuthenticationManager.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// One view's request to show a key in clear. The answer reaches only this object, and
// none arrives once it is gone (its view was discarded, for example by a lock).
class RevealAuthorization : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vantorel::AuthenticationManager *authentication MEMBER m_authentication NOTIFY authenticationChanged)

public:
    explicit RevealAuthorization(QObject *parent = nullptr);

    Q_INVOKABLE void request();

signals:
    void authenticationChanged();
    void authorized();
    void refused();

private:
    QPointer<AuthenticationManager> m_authentication;
};

} // namespace vantorel
