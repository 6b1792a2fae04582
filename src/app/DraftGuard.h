#pragma once

#include "vault/LicenseDraft.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

class LicenseStore;

// Whether the editor's draft holds changes not saved yet, and the New License command that
// respects them: typed input is never replaced by an empty draft, and closing a changed
// draft is confirmed first.
class DraftGuard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the draft guard.")
    Q_PROPERTY(bool hasUnsavedChanges READ hasUnsavedChanges NOTIFY changed)

public:
    explicit DraftGuard(LicenseStore &store, QObject *parent = nullptr);

    // The editor is open and its draft differs from the one it opened with.
    bool hasUnsavedChanges() const;

    // Opens the editor on an empty draft, unless the open draft has unsaved changes, which
    // stay (the caller brings the editor forward). True when a new draft was opened.
    Q_INVOKABLE bool newLicense();

signals:
    void changed();

private:
    void follow();

    LicenseStore &m_store;
    LicenseDraft m_opened;
    bool m_wasShowing = false;
};

} // namespace vantorel
