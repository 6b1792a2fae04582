#pragma once

#include "AppFixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <functional>
#include <memory>

namespace vantorel::fakes {

// A vault of Alpha (key A-1) and Beta (key B-2), unlocked, with the transfer's messages
// listened to and a folder for the files it reads and writes.
class TransferFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        openVault({record(QStringLiteral("Alpha"), QStringLiteral("A-1")), record(QStringLiteral("Beta"), QStringLiteral("B-2"))});
        unlock();
        finished = std::make_unique<QSignalSpy>(transfer.get(), &VaultTransfer::finished);
    }

    QUrl file(const QString &name) const { return QUrl::fromLocalFile(files.filePath(name)); }

    QUrl write(const QString &name, const QByteArray &bytes) const
    {
        QFile out(files.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file(name);
    }

    static QByteArray read(const QUrl &url)
    {
        QFile in(url.toLocalFile());
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    static unsigned permissions(const QUrl &url)
    {
        struct stat status {};
        return ::stat(QFile::encodeName(url.toLocalFile()).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
    }

    QStringList names() const
    {
        QStringList all;
        for (const LicenseItem &item : store->items())
            all.append(item.appName);
        return all;
    }

    // The last message the transfer gave, as "title: message".
    QString lastMessage() const
    {
        return finished->isEmpty()
                   ? QString()
                   : finished->last().at(0).toString() + QStringLiteral(": ") + finished->last().at(1).toString();
    }

    // Asks the owner through the transfer and answers the prompt.
    void authorize(const std::function<void()> &request, bool allowed = true)
    {
        request();
        ASSERT_TRUE(authenticator.lastPrompt());
        authenticator.answer(allowed);
        QCoreApplication::processEvents();
    }

    // A backup of the vault as it is now, sealed with the passphrase.
    QUrl backUp(const QString &name, const QString &passphrase)
    {
        authorize([this] { transfer->backup()->requestBackup(); });
        transfer->backup()->backUpTo(file(name), passphrase);
        transferRunner.waitForIdle();
        return file(name);
    }

    QTemporaryDir files;
    std::unique_ptr<QSignalSpy> finished;
};

} // namespace vantorel::fakes
