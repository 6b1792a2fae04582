#include "CliCommands.h"

#include "RecordJson.h"
#include "TerminalText.h"

#include "platform/SecretWipe.h"
#include "platform/linux/AtomicFile.h"
#include "platform/linux/RegularFile.h"
#include "services/AppSettings.h"
#include "vault/LicenseExport.h"
#include "vault/LicenseImport.h"
#include "vault/VaultBackup.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vantorel {

namespace {

// Whether `flag` is among the arguments; takes it out.
bool takeFlag(QStringList &arguments, const QString &flag)
{
    return arguments.removeAll(flag) > 0;
}

// Plain output of a record's text or a user's argument: inert on a terminal.
QString shown(const QString &text)
{
    return TerminalText::escaped(text);
}

} // namespace

CliCommands::CliCommands(LicenseStore &store, const AppSettings &settings, const Clock &clock, Terminal terminal,
                         QTextStream &out, QTextStream &err)
    : m_store(store)
    , m_settings(settings)
    , m_clock(clock)
    , m_terminal(std::move(terminal))
    , m_out(out)
    , m_err(err)
{
}

QString CliCommands::usageText()
{
    return QStringLiteral("usage: vantorel-cli list [--json]\n"
                          "       vantorel-cli search TEXT [--json]\n"
                          "       vantorel-cli show NAME|ID [--reveal] [--json]\n"
                          "       vantorel-cli copy NAME|ID\n"
                          "       vantorel-cli add --name NAME [--company TEXT] [--email TEXT] [--key TEXT]\n"
                          "                        [--website TEXT] [--notes TEXT] [--tag TAG]... [--favorite]\n"
                          "       vantorel-cli import FILE\n"
                          "       vantorel-cli export FILE [--format csv|json]\n"
                          "       vantorel-cli backup FILE\n"
                          "       vantorel-cli restore FILE [--replace]\n");
}

int CliCommands::usageError(const QString &message)
{
    m_err << message << '\n' << usageText();
    return usage;
}

int CliCommands::run(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return usageError(QStringLiteral("vantorel-cli: say what to do."));
    const QString verb = arguments.front();
    const QStringList rest = arguments.mid(1);
    if (verb == u"list")
        return list(rest);
    if (verb == u"search")
        return search(rest);
    if (verb == u"show")
        return show(rest);
    if (verb == u"copy")
        return copy(rest);
    if (verb == u"add")
        return add(rest);
    if (verb == u"import")
        return importFile(rest);
    if (verb == u"export")
        return exportFile(rest);
    if (verb == u"backup")
        return backup(rest);
    if (verb == u"restore")
        return restore(rest);
    if (verb == u"--help" || verb == u"-h" || verb == u"help") {
        m_out << usageText();
        return done;
    }
    return usageError(QStringLiteral("vantorel-cli: unknown command \"%1\".").arg(shown(verb)));
}

int CliCommands::list(const QStringList &arguments)
{
    QStringList rest = arguments;
    const bool json = takeFlag(rest, QStringLiteral("--json"));
    if (!rest.isEmpty())
        return usageError(QStringLiteral("vantorel-cli list: unexpected \"%1\".").arg(shown(rest.front())));
    return printRecords(m_store.search(QString()), json);
}

int CliCommands::search(const QStringList &arguments)
{
    QStringList rest = arguments;
    const bool json = takeFlag(rest, QStringLiteral("--json"));
    if (rest.size() != 1)
        return usageError(QStringLiteral("vantorel-cli search: give one text to search for."));
    return printRecords(m_store.search(rest.front()), json);
}

int CliCommands::printRecords(const std::vector<int> &positions, bool json)
{
    const std::vector<LicenseItem> &items = m_store.items();
    if (json) {
        QJsonArray array;
        for (int position : positions)
            array.append(RecordJson::toJson(items[std::size_t(position)]));
        m_out << QJsonDocument(array).toJson(QJsonDocument::Indented);
        return done;
    }
    // Tab-separated, one record a line, for reading and for cut and awk alike.
    for (int position : positions) {
        const LicenseItem &item = items[std::size_t(position)];
        m_out << shown(item.displayName()) << '\t' << shown(item.company) << '\t' << shown(item.email) << '\t'
              << item.idText() << '\n';
    }
    return done;
}

std::variant<const LicenseItem *, int> CliCommands::find(const QString &nameOrId)
{
    const std::vector<LicenseItem> &items = m_store.items();
    if (const auto id = parseCanonicalUuid(nameOrId.trimmed()))
        for (const LicenseItem &item : items)
            if (item.id == *id)
                return &item;
    std::vector<const LicenseItem *> named;
    for (const LicenseItem &item : items)
        if (item.appName.trimmed().compare(nameOrId.trimmed(), Qt::CaseInsensitive) == 0)
            named.push_back(&item);
    if (named.size() == 1)
        return named.front();
    if (named.empty()) {
        m_err << QStringLiteral("vantorel-cli: no license is named \"%1\".").arg(shown(nameOrId)) << '\n';
        return notFound;
    }
    m_err << QStringLiteral("vantorel-cli: %1 licenses are named \"%2\"; give one's ID:").arg(named.size()).arg(shown(nameOrId))
          << '\n';
    for (const LicenseItem *item : named)
        m_err << "  " << item->idText() << '\t' << shown(item->company) << '\t' << shown(item->email) << '\n';
    return notFound;
}

int CliCommands::show(const QStringList &arguments)
{
    QStringList rest = arguments;
    const bool json = takeFlag(rest, QStringLiteral("--json"));
    const bool reveal = takeFlag(rest, QStringLiteral("--reveal"));
    if (rest.size() != 1)
        return usageError(QStringLiteral("vantorel-cli show: give one name or ID."));
    const auto found = find(rest.front());
    if (const int *code = std::get_if<int>(&found))
        return *code;
    const LicenseItem &item = *std::get<const LicenseItem *>(found);
    if (reveal)
        if (const auto refused = refuseUnlessOwner(revealReason))
            return *refused;
    if (json) {
        const auto detail = reveal ? RecordJson::Detail::revealed : RecordJson::Detail::details;
        m_out << QJsonDocument(RecordJson::toJson(item, detail)).toJson(QJsonDocument::Indented);
        return done;
    }
    auto line = [this](const char *label, const QString &value) {
        if (!value.isEmpty())
            m_out << QString::fromUtf8(label).leftJustified(13) << ' ' << value << '\n';
    };
    line("Name:", shown(item.displayName()));
    line("Company:", shown(item.company));
    line("E-mail:", shown(item.email));
    line("License key:", reveal ? shown(item.licenseKey) : item.hasLicenseKey() ? QStringLiteral("(hidden)") : QString());
    line("Purchased:", RecordJson::dateText(item.purchaseDate));
    line("Renews:", RecordJson::dateText(item.renewalDate));
    line("Website:", shown(item.website));
    line("Tags:", shown(item.tags.join(QStringLiteral(", "))));
    line("Favorite:", item.isFavorite ? QStringLiteral("yes") : QString());
    // The notes' own line breaks go on under the label; every other control is escaped.
    QStringList notes = item.notes.split(u'\n');
    for (QString &note : notes)
        note = shown(note);
    line("Notes:", notes.join(QStringLiteral("\n              ")));
    line("ID:", item.idText());
    return done;
}

int CliCommands::copy(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return usageError(QStringLiteral("vantorel-cli copy: give one name or ID."));
    if (!m_terminal.hasDisplay()) {
        m_err << "vantorel-cli: copying needs a graphical session; there is no display.\n";
        return usage;
    }
    const auto found = find(arguments.front());
    if (const int *code = std::get_if<int>(&found))
        return *code;
    const LicenseItem &item = *std::get<const LicenseItem *>(found);
    if (!item.hasLicenseKey()) {
        m_err << QStringLiteral("vantorel-cli: \"%1\" has no license key.").arg(shown(item.displayName())) << '\n';
        return notFound;
    }
    if (const auto refused = refuseUnlessOwner(copyReason))
        return *refused;
    const double seconds = m_settings.clipboardClearSeconds();
    if (!m_terminal.copyToClipboard(item.licenseKey, seconds)) {
        m_err << "vantorel-cli: the clipboard could not be reached.\n";
        return vaultError;
    }
    m_out << (seconds > 0 ? QStringLiteral("Copied. The clipboard is cleared in %1 seconds.").arg(seconds)
                          : QStringLiteral("Copied.")) << '\n';
    return done;
}

std::optional<int> CliCommands::refuseUnlessOwner(const QString &reason)
{
    const AuthenticationReply reply = m_terminal.authenticate(reason);
    if (reply.success)
        return std::nullopt;
    m_err << "vantorel-cli: " << reply.error.value_or(QStringLiteral("Authentication failed.")) << '\n';
    return authenticationFailed;
}

int CliCommands::changeOutcome(const QString &doneText)
{
    m_store.waitUntilWritten();
    if (const auto message = m_store.errorMessage()) {
        m_err << "vantorel-cli: " << *message << '\n';
        return vaultError;
    }
    m_out << doneText << '\n';
    return done;
}

std::optional<QByteArray> CliCommands::readFile(const QString &path, qint64 maximumBytes)
{
    auto bytes = RegularFile::read(path, maximumBytes);
    if (!bytes) {
        m_err << "vantorel-cli: " << shown(bytes.error().description) << '\n';
        return std::nullopt;
    }
    return std::move(bytes).value();
}

bool CliCommands::writeFile(const QString &path, const QByteArray &data)
{
    // Keys in plain text or not, only the owner may read what is written.
    if (auto written = AtomicFile::write(path, data, 0600); !written) {
        m_err << "vantorel-cli: " << shown(written.error().description) << '\n';
        return false;
    }
    return true;
}

int CliCommands::add(const QStringList &arguments)
{
    LicenseItem item(m_clock);
    bool named = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &option = arguments[i];
        if (option == u"--favorite") {
            item.isFavorite = true;
            continue;
        }
        if (i + 1 >= arguments.size())
            return usageError(QStringLiteral("vantorel-cli add: \"%1\" needs a value.").arg(shown(option)));
        const QString value = arguments[++i];
        if (option == u"--name") {
            item.appName = value.trimmed();
            named = !item.appName.isEmpty();
        } else if (option == u"--company") {
            item.company = value.trimmed();
        } else if (option == u"--email") {
            item.email = value.trimmed();
        } else if (option == u"--key") {
            item.licenseKey = value.trimmed();
        } else if (option == u"--website") {
            item.website = value.trimmed();
        } else if (option == u"--notes") {
            item.notes = value;
        } else if (option == u"--tag") {
            item.tags += splitTags(value);
        } else {
            return usageError(QStringLiteral("vantorel-cli add: unknown option \"%1\".").arg(shown(option)));
        }
    }
    if (!named)
        return usageError(QStringLiteral("vantorel-cli add: give the license a --name."));
    const QString id = item.idText();
    m_store.addItems({std::move(item)});
    return changeOutcome(id);
}

int CliCommands::importFile(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return usageError(QStringLiteral("vantorel-cli import: give one file."));
    const auto bytes = readFile(arguments.front(), LicenseImport::maximumFileBytes);
    if (!bytes)
        return vaultError;
    LicenseImport::Outcome outcome;
    if (bytes->trimmed().startsWith('[')) {
        auto fromJson = LicenseImport::fromJson(*bytes, m_store.items());
        if (!fromJson) {
            m_err << "vantorel-cli: " << fromJson.error().description << '\n';
            return vaultError;
        }
        outcome = std::move(fromJson).value();
    } else {
        auto reader = CsvText::Reader::open(*bytes);
        if (!reader) {
            m_err << "vantorel-cli: " << reader.error().description << '\n';
            return vaultError;
        }
        const QStringList &headers = reader.value().headers();
        std::vector<LicenseImport::Column> columns;
        QStringList unknown;
        const auto recognised = LicenseImport::columnsOf(headers);
        for (std::size_t i = 0; i < recognised.size(); ++i) {
            if (!recognised[i])
                unknown.append(headers[qsizetype(i)]);
            columns.push_back(recognised[i].value_or(LicenseImport::Column::ignored));
        }
        if (!unknown.isEmpty())
            m_err << "vantorel-cli: columns left out, not recognised: " << shown(unknown.join(QStringLiteral(", "))) << '\n';
        auto fromCsv = LicenseImport::fromCsv(reader.value(), columns, m_store.items(), m_clock);
        if (!fromCsv) {
            m_err << "vantorel-cli: " << fromCsv.error().description << '\n';
            return vaultError;
        }
        outcome = std::move(fromCsv).value();
    }
    const QString message = outcome.message();
    if (outcome.items.empty()) {
        m_out << message << '\n';
        return done;
    }
    m_store.addItems(std::move(outcome.items));
    return changeOutcome(message);
}

int CliCommands::exportFile(const QStringList &arguments)
{
    QStringList rest = arguments;
    QString format;
    if (const qsizetype at = rest.indexOf(QStringLiteral("--format")); at >= 0) {
        if (at + 1 >= rest.size())
            return usageError(QStringLiteral("vantorel-cli export: --format needs csv or json."));
        format = rest[at + 1];
        rest.remove(at, 2);
    }
    if (rest.size() != 1)
        return usageError(QStringLiteral("vantorel-cli export: give one file."));
    const QString path = rest.front();
    if (format.isEmpty())
        format = path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) ? QStringLiteral("json") : QStringLiteral("csv");
    if (format != u"csv" && format != u"json")
        return usageError(QStringLiteral("vantorel-cli export: the format is csv or json, not \"%1\".").arg(shown(format)));
    if (const auto refused = refuseUnlessOwner(exportReason))
        return *refused;
    const std::vector<LicenseItem> items = m_store.sortedItems();
    const QByteArray data = format == u"json" ? LicenseExport::toJson(items) : LicenseExport::toCsv(items);
    if (!writeFile(path, data))
        return vaultError;
    m_out << QStringLiteral("Exported %1 licenses to %2. The file holds the keys in plain text.").arg(items.size()).arg(shown(path))
          << '\n';
    return done;
}

int CliCommands::backup(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return usageError(QStringLiteral("vantorel-cli backup: give one file."));
    if (const auto refused = refuseUnlessOwner(backupReason))
        return *refused;
    std::optional<QString> passphrase = m_terminal.askSecret(QStringLiteral("Passphrase for the backup: "));
    std::optional<QString> again = passphrase ? m_terminal.askSecret(QStringLiteral("The passphrase again: ")) : std::nullopt;
    const bool same = passphrase && again && *passphrase == *again;
    if (again)
        wipeSecret(*again);
    if (!same) {
        if (passphrase)
            wipeSecret(*passphrase);
        m_err << "vantorel-cli: the two passphrases differ; nothing was written.\n";
        return usage;
    }
    const VaultBackup::Contents contents = m_store.backupContents();
    QByteArray key = VaultBackup::passphraseBytes(*passphrase);
    wipeSecret(*passphrase);
    auto sealed = VaultBackup::seal(contents, key);
    wipeSecret(key);
    if (!sealed) {
        m_err << "vantorel-cli: " << sealed.error().description << '\n';
        return usage;
    }
    if (!writeFile(arguments.front(), sealed.value()))
        return vaultError;
    m_out << QStringLiteral("Backed up %1 licenses to %2.").arg(contents.items.size()).arg(shown(arguments.front())) << '\n';
    return done;
}

int CliCommands::restore(const QStringList &arguments)
{
    QStringList rest = arguments;
    const bool replace = takeFlag(rest, QStringLiteral("--replace"));
    if (rest.size() != 1)
        return usageError(QStringLiteral("vantorel-cli restore: give one file."));
    const auto bytes = readFile(rest.front(), VaultBackup::maximumFileBytes);
    if (!bytes)
        return vaultError;
    std::optional<QString> passphrase = m_terminal.askSecret(QStringLiteral("Passphrase of the backup: "));
    if (!passphrase)
        return authenticationFailed;
    QByteArray key = VaultBackup::passphraseBytes(*passphrase);
    wipeSecret(*passphrase);
    auto opened = VaultBackup::open(*bytes, key);
    wipeSecret(key);
    if (!opened) {
        m_err << "vantorel-cli: " << opened.error().description << '\n';
        return opened.error().description.startsWith(QStringLiteral("The passphrase")) ? authenticationFailed : vaultError;
    }
    const VaultBackup::Contents &contents = opened.value();
    m_out << QStringLiteral("The backup of %1 holds %2 licenses.")
                 .arg(RecordJson::dateText(contents.createdAt))
                 .arg(contents.items.size())
          << '\n';
    m_store.restore(contents, replace ? LicenseStore::RestoreMode::replace : LicenseStore::RestoreMode::merge);
    return changeOutcome(replace ? QStringLiteral("The vault now holds the backup's licenses.")
                                 : QStringLiteral("Merged: the vault holds %1 licenses.").arg(m_store.itemCount()));
}

} // namespace vantorel
