#include "CliCommands.h"

#include "RecordJson.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace vantorel {

namespace {

// Whether `flag` is among the arguments; takes it out.
bool takeFlag(QStringList &arguments, const QString &flag)
{
    return arguments.removeAll(flag) > 0;
}

} // namespace

CliCommands::CliCommands(LicenseStore &store, Authenticate authenticate, QTextStream &out, QTextStream &err)
    : m_store(store), m_authenticate(std::move(authenticate)), m_out(out), m_err(err)
{
}

QString CliCommands::usageText()
{
    return QStringLiteral("usage: vantorel-cli list [--json]\n"
                          "       vantorel-cli search TEXT [--json]\n"
                          "       vantorel-cli show NAME|ID [--reveal] [--json]\n");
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
    if (verb == u"--help" || verb == u"-h" || verb == u"help") {
        m_out << usageText();
        return done;
    }
    return usageError(QStringLiteral("vantorel-cli: unknown command \"%1\".").arg(verb));
}

int CliCommands::list(const QStringList &arguments)
{
    QStringList rest = arguments;
    const bool json = takeFlag(rest, QStringLiteral("--json"));
    if (!rest.isEmpty())
        return usageError(QStringLiteral("vantorel-cli list: unexpected \"%1\".").arg(rest.front()));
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
        m_out << item.displayName() << '\t' << item.company << '\t' << item.email << '\t' << item.idText() << '\n';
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
        m_err << QStringLiteral("vantorel-cli: no license is named \"%1\".").arg(nameOrId) << '\n';
        return notFound;
    }
    m_err << QStringLiteral("vantorel-cli: %1 licenses are named \"%2\"; give one's ID:").arg(named.size()).arg(nameOrId)
          << '\n';
    for (const LicenseItem *item : named)
        m_err << "  " << item->idText() << '\t' << item->company << '\t' << item->email << '\n';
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
    if (reveal) {
        const AuthenticationReply reply = m_authenticate(revealReason);
        if (!reply.success) {
            m_err << "vantorel-cli: " << reply.error.value_or(QStringLiteral("Authentication failed.")) << '\n';
            return authenticationFailed;
        }
    }
    if (json) {
        const auto detail = reveal ? RecordJson::Detail::revealed : RecordJson::Detail::details;
        m_out << QJsonDocument(RecordJson::toJson(item, detail)).toJson(QJsonDocument::Indented);
        return done;
    }
    auto line = [this](const char *label, const QString &value) {
        if (!value.isEmpty())
            m_out << QStringLiteral("%1 %2").arg(QString::fromUtf8(label).leftJustified(13), value) << '\n';
    };
    line("Name:", item.displayName());
    line("Company:", item.company);
    line("E-mail:", item.email);
    line("License key:", reveal ? item.licenseKey : item.hasLicenseKey() ? QStringLiteral("(hidden)") : QString());
    line("Purchased:", RecordJson::dateText(item.purchaseDate));
    line("Renews:", RecordJson::dateText(item.renewalDate));
    line("Website:", item.website);
    line("Tags:", item.tags.join(QStringLiteral(", ")));
    line("Favorite:", item.isFavorite ? QStringLiteral("yes") : QString());
    line("Notes:", QString(item.notes).replace(u'\n', QStringLiteral("\n              ")));
    line("ID:", item.idText());
    return done;
}

} // namespace vantorel
