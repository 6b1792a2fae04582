/*
 * Forwards a reveal request to the authentication manager and turns its answer into authorized or
 * refused; with no manager set, request does nothing.
 */
#include "RevealAuthorization.h"

namespace vantorel {

RevealAuthorization::RevealAuthorization(QObject *parent) : QObject(parent) {}

void RevealAuthorization::request()
{
    if (!m_authentication)
        return;
    QPointer<RevealAuthorization> self(this);
    m_authentication->authorizeReveal([self](bool allowed) {
        if (!self)
            return;
        if (allowed)
            emit self->authorized();
        else
            emit self->refused();
    });
}

} // namespace vantorel
