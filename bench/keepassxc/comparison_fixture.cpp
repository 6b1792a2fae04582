// comparison_fixture FOLDER N: the same N generated records twice over, for timing our
// vault against keepassxc-cli (see compare):
// - FOLDER/records.xml, a KeePass 2 XML export for `keepassxc-cli import`;
// - our vault in the encrypted file store under FOLDER/data, where vantorel-cli opens it
//   with XDG_DATA_HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR in FOLDER and no session bus.

#include "RecordGenerator.h"

#include "platform/linux/FileSecretItemStore.h"
#include "vault/Keychain.h"
#include "vault/LicenseCodec.h"
#include "vault/LicenseStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QXmlStreamWriter>

#include <cstdio>

using namespace vantorel;

namespace {

void writeString(QXmlStreamWriter &xml, const QString &key, const QString &value)
{
    xml.writeStartElement(QStringLiteral("String"));
    xml.writeTextElement(QStringLiteral("Key"), key);
    xml.writeTextElement(QStringLiteral("Value"), value);
    xml.writeEndElement();
}

// One group of entries. The fields that keepassxc-cli searches by default (title, user
// name, URL, notes) carry what our search also reads; the licence key, which neither
// searches, goes into the password, and the company, which only we search, into a string
// of its own.
bool writeExport(const QString &path, const std::vector<LicenseItem> &records)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // The writer escapes markup characters in text; the records hold no characters that XML 1.0 forbids.
    QXmlStreamWriter xml(&file);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("KeePassFile"));
    xml.writeStartElement(QStringLiteral("Meta"));
    xml.writeTextElement(QStringLiteral("Generator"), QStringLiteral("Vantorel comparison fixture"));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("Root"));
    xml.writeStartElement(QStringLiteral("Group"));
    // A fixed group identity, so that the same N gives the same file.
    const QUuid groupId(QStringLiteral("{6f1c2a4e-3b5d-4e7f-8a9b-0c1d2e3f4a5b}"));
    xml.writeTextElement(QStringLiteral("UUID"), QString::fromLatin1(groupId.toRfc4122().toBase64()));
    xml.writeTextElement(QStringLiteral("Name"), QStringLiteral("Licences"));
    for (const LicenseItem &item : records) {
        xml.writeStartElement(QStringLiteral("Entry"));
        xml.writeTextElement(QStringLiteral("UUID"), QString::fromLatin1(item.id.toRfc4122().toBase64()));
        if (!item.tags.isEmpty())
            xml.writeTextElement(QStringLiteral("Tags"), item.tags.join(QLatin1Char(';')));
        writeString(xml, QStringLiteral("Title"), item.appName);
        writeString(xml, QStringLiteral("UserName"), item.email);
        writeString(xml, QStringLiteral("Password"), item.licenseKey);
        writeString(xml, QStringLiteral("URL"), item.website);
        writeString(xml, QStringLiteral("Notes"), item.notes);
        writeString(xml, QStringLiteral("Company"), item.company);
        xml.writeEndElement();
    }
    xml.writeEndElement(); // Group
    xml.writeEndElement(); // Root
    xml.writeEndElement(); // KeePassFile
    xml.writeEndDocument();
    return !xml.hasError() && file.flush();
}

// The vault where vantorel-cli finds it without a keyring, with XDG_DATA_HOME at FOLDER/data:
// the encrypted file store, keyed to this machine.
bool writeVault(const QString &folder, const std::vector<LicenseItem> &records)
{
    QDir root(folder);
    for (const QString &path : {QStringLiteral("config"), QStringLiteral("data/vantorel"), QStringLiteral("run")})
        if (!root.mkpath(path))
            return false;
    if (!QFile::setPermissions(root.filePath(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    FileSecretItemStore secrets(root.filePath(QStringLiteral("data/vantorel/secure-store")),
                                FileSecretItemStore::defaultMachineIdPath());
    KeychainCache cache;
    return Keychain(secrets, cache).save(LicenseCodec::encodeVault(records), LicenseStore::vaultAccount).ok();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    bool isNumber = false;
    const qulonglong count = arguments.size() == 3 ? arguments[2].toULongLong(&isNumber) : 0;
    if (!isNumber) {
        std::fputs("usage: comparison_fixture FOLDER N\n", stderr);
        return 2;
    }
    const QString folder = arguments[1];
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(folder));
        return 1;
    }

    const std::vector<LicenseItem> records = RecordGenerator().records(std::size_t(count));
    if (!writeExport(QDir(folder).filePath(QStringLiteral("records.xml")), records)) {
        std::fputs("the XML export could not be written\n", stderr);
        return 1;
    }
    if (!writeVault(folder, records)) {
        std::fputs("the vault could not be stored\n", stderr);
        return 1;
    }
    return 0;
}
