#pragma once

#include "OpenedFileFolder.h"

#include "services/AuthenticationManager.h"
#include "vault/LicenseStore.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// What the detail pane does with a record's files, one for the application. Both actions
// ask the owner as revealing a key does, then decrypt the file: "Open" into a private
// folder (see OpenedFileFolder), emptied when the vault locks and when the application
// ends, and hands it to the desktop's application for its type; "Save…" writes it where
// the user chose. A failure shows as the store's message. Records are named by their
// identity as canonical text.
class LicenseFileActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application owns the opened files.")

public:
    // runtimePath: see OpenedFileFolder.
    LicenseFileActions(LicenseStore &store, AuthenticationManager &authentication, QString runtimePath = {},
                       QObject *parent = nullptr);

    // The record's file at `row`, decrypted and opened with the desktop's application.
    Q_INVOKABLE void open(const QString &recordId, int row);
    // The same file written to `target`.
    Q_INVOKABLE void saveTo(const QString &recordId, int row, const QUrl &target);
    // Where the save chooser starts: the file's name in the Documents folder, else the home folder.
    Q_INVOKABLE QUrl suggestedTarget(const QString &recordId, int row) const;

    const OpenedFileFolder &openedFolder() const { return m_opened; }

signals:
    // A file was handed to the desktop (its decrypted path) or written where the user chose.
    void opened(const QString &path);
    void saved(const QString &path);

private:
    std::optional<LicenseFile> fileAt(const QString &recordId, int row) const;
    // After the owner's consent, runs `use` with the decrypted bytes of the file.
    template <typename Use>
    void withContents(const QString &recordId, int row, Use use);
    void fail(const QString &description);

    LicenseStore &m_store;
    AuthenticationManager &m_authentication;
    OpenedFileFolder m_opened;
};

} // namespace vantorel
