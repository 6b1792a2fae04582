/*
 * Runs each verb of the command-line tool against an open license store. A static table declares
 * every verb's arguments, options and help texts, and run calls the member function that the
 * parsed request's table entry points to. Listing, searching and showing only read the store.
 * Adding, importing and restoring hand one change to the store and then report through
 * changeOutcome, which waits for the write and turns a store error into the vault exit code.
 * Authentication, secret prompts, the clipboard and standard input are reached only through the
 * Terminal callbacks. Each verb's result goes to the output stream and each message goes to the
 * error stream.
 */
#include "CliCommands.h"

#include "TerminalText.h"

#include "platform/LocalDates.h"
#include "platform/SecretWipe.h"
#include "platform/linux/AtomicFile.h"
#include "platform/linux/RegularFile.h"
#include "services/AppSettings.h"
#include "vault/LicenseExport.h"
#include "vault/LicenseImport.h"
#include "vault/LicenseImportFormats.h"
#include "vault/LicenseJson.h"
#include "vault/VaultBackup.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include <algorithm>

namespace vantorel {

namespace {

// Plain output of a record's text or a user's argument: inert on a terminal.
QString shown(const QString &text)
{
    return TerminalText::escaped(text);
}

// Serves both as the name of the --json option and as the word for the JSON export format, so the
// two always match.
const QString jsonName = QStringLiteral("json");
const QString keePassXmlName = QStringLiteral("keepass-xml");
// In place of a file: standard input to read, standard output to write.
const QString standardStream = QStringLiteral("-");
// The most a key read from standard input may be.
constexpr qint64 maximumKeyBytes = 1 << 20;

// A date of the plain output in the user's locale; the C locale keeps the ISO form scripts read.
QString shownDate(const std::optional<Timestamp> &date)
{
    // Built on the first call and reused by every later date.
    static const LocalDates dates;
    // A default-constructed QLocale is the application's default locale. That is the C locale when
    // scripts ask for it.
    const QLocale locale;
    // A missing date goes to LicenseJson::dateText as well, so an absent date reads the same in
    // every locale.
    if (!date || locale.language() == QLocale::C)
        return LicenseJson::dateText(date);
    return locale.toString(dates.of(*date), QLocale::ShortFormat);
}

// No value name is given, so the option is a plain flag.
CliOption jsonOption(CliText description)
{
    return {jsonName, {}, description};
}

// Shared by show and copy. Its count message is marked in the CliCommandLine context, so it is
// looked up there when the parser reports a wrong count.
const CliArgument nameOrId{QStringLiteral("NAME|ID"),
                           [] { return CliCommands::tr("The record's name (letter case aside) or its ID."); },
                           QString::fromUtf8(QT_TRANSLATE_NOOP("CliCommandLine", "give one name or ID."))};

// The one FILE argument of import, export, backup and restore. Each verb gives its own
// description.
CliArgument file(CliText description)
{
    return {QStringLiteral("FILE"), description, QString::fromUtf8(QT_TRANSLATE_NOOP("CliCommandLine", "give one file."))};
}

// An option that takes one value shown as TEXT. It is neither required nor repeatable.
CliOption textOption(const QString &name, CliText description)
{
    return {name, QStringLiteral("TEXT"), description};
}

} // namespace

// The descriptions are made when help is shown, once the translation is loaded.
std::span<const CliVerb> CliCommands::verbs()
{
    // A function-local static, built once on first use. The descriptions are capture-less lambdas,
    // so they convert to CliText pointers and tr runs only when help is shown.
    static const std::vector<CliVerb> table{
        {QStringLiteral("list"),
         [] { return tr("Every record, in the order the application's settings choose."); },
         {},
         {jsonOption([] { return tr("An array of records as JSON, for scripts."); })},
         &CliCommands::list},
        {QStringLiteral("search"),
         [] { return tr("The records whose name, company, e-mail address, website, notes or tags contain the text."); },
         {{QStringLiteral("TEXT"), [] { return tr("What to look for, letter case aside."); },
           QString::fromUtf8(QT_TRANSLATE_NOOP("CliCommandLine", "give one text to search for."))}},
         {jsonOption([] { return tr("An array of records as JSON, for scripts."); })},
         &CliCommands::search},
        {QStringLiteral("show"),
         [] { return tr("One record with all its fields but the key."); },
         {nameOrId},
         {{QStringLiteral("reveal"), {}, [] { return tr("Also the license key, after the owner's password."); }},
          jsonOption([] { return tr("The record as JSON, for scripts."); })},
         &CliCommands::show},
        {QStringLiteral("copy"),
         [] { return tr("The record's license key onto the clipboard, after the owner's password, for a while."); },
         {nameOrId},
         {},
         &CliCommands::copy},
        {QStringLiteral("add"),
         [] { return tr("A new record; prints its ID."); },
         {},
         {{QStringLiteral("name"), QStringLiteral("NAME"), [] { return tr("The application's name."); }, true},
          textOption(QStringLiteral("company"), [] { return tr("Who sold it."); }),
          textOption(QStringLiteral("email"), [] { return tr("The account's e-mail address."); }),
          {QStringLiteral("key"), QStringLiteral("TEXT"),
           [] { return tr("The license key; - reads it from standard input. Left out on a terminal, it is asked for."); }},
          textOption(QStringLiteral("website"), [] { return tr("The vendor's website."); }),
          textOption(QStringLiteral("notes"), [] { return tr("Notes, line breaks kept."); }),
          {QStringLiteral("tag"), QStringLiteral("TAG"), [] { return tr("A tag, or several separated by commas."); }, false,
           true},
          {QStringLiteral("favorite"), {}, [] { return tr("Marks the record as a favorite."); }}},
         &CliCommands::add},
        {QStringLiteral("import"),
         [] { return tr("Records from a CSV file or a JSON export, added with one write; duplicates are skipped."); },
         {file([] { return tr("The CSV or JSON file to read; - reads standard input."); })},
         {{QStringLiteral("map"), QStringLiteral("COLUMN=FIELD"),
           [] {
               // The field words are joined when the help is made, so they follow the loaded
               // translation.
               return tr("A CSV column, by its header, read as FIELD: %1.")
                   .arg(LicenseImport::fieldWords().join(QStringLiteral(", ")));
           },
           false, true}},
         &CliCommands::importFile},
        {QStringLiteral("export"),
         [] { return tr("Every record with its key in plain text, after the owner's password; readable by the owner only."); },
         {file([] { return tr("The file to write, replaced whole; - writes standard output."); })},
         {{QStringLiteral("format"), QStringLiteral("csv|json|keepass-xml"),
           [] { return tr("The file's format; by default its extension says (.json, .xml, else CSV)."); }}},
         &CliCommands::exportFile},
        {QStringLiteral("backup"),
         [] { return tr("Every record and icon, encrypted with a passphrase typed twice, after the owner's password."); },
         {file([] { return tr("The backup file to write."); })},
         {},
         &CliCommands::backup},
        {QStringLiteral("restore"),
         [] { return tr("A backup, after its passphrase, merged by record identity (the later change wins)."); },
         {file([] { return tr("The backup file to read; - reads standard input."); })},
         {{QStringLiteral("replace"), {}, [] { return tr("The backup's records in place of every record."); }}},
         &CliCommands::restore},
        {QStringLiteral("help"),
         [] { return tr("What the commands do, or one command's arguments and options."); },
         {{QStringLiteral("COMMAND"), [] { return tr("The command to explain."); },
           QString::fromUtf8(QT_TRANSLATE_NOOP("CliCommandLine", "give one command.")), true}},
         {},
         nullptr},
    };
    // The span refers to the static vector, so it stays valid for the rest of the program.
    return table;
}

// Only the Terminal is moved in. The store, settings, clock and both streams are held by reference
// and must outlive this object.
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

// Used by checks that the declarations cannot express, such as a blank --name or a bad --map.
int CliCommands::usageError(const QString &message)
{
    // A CliCommandLine is built over the same table only to print the synopsis lines. It has no
    // beforeMessage, because the translation is already loaded by then.
    m_err << message << '\n' << CliCommandLine(verbs()).usageText();
    return usage;
}

int CliCommands::run(const CliRequest &request)
{
    // Calls the verb's member through its pointer. The help verb has no run, so it must be
    // answered by the parser and never reach here.
    return (this->*request.verb->run)(request);
}

int CliCommands::list(const CliRequest &request)
{
    // The empty query makes list the same as a search that matches every record.
    return printRecords(m_store.search(QString()), request.isSet(jsonName));
}

int CliCommands::search(const CliRequest &request)
{
    // The parser has already checked that exactly one TEXT was given.
    return printRecords(m_store.search(request.arguments.front()), request.isSet(jsonName));
}

// Positions are indices into m_store.items(), as the store's search returns them.
int CliCommands::printRecords(const std::vector<int> &positions, bool json)
{
    const LicenseRecords &items = m_store.items();
    if (json) {
        std::vector<LicenseItem> listed;
        listed.reserve(positions.size());
        for (int position : positions)
            listed.push_back(items[std::size_t(position)]);
        m_out << QString::fromUtf8(LicenseJson::document(listed, LicenseJson::Detail::summary));
        return done;
    }
    // Tab-separated, one record a line, for reading and for cut and awk alike.
    for (int position : positions) {
        const LicenseItem item = items[std::size_t(position)];
        // Each user-supplied field is escaped. The ID is written as is. An example line is
        // "Editor", tab, "Acme", tab, the e-mail, tab, the ID.
        m_out << shown(item.displayName()) << '\t' << shown(item.company) << '\t' << shown(item.email) << '\t'
              << item.idText() << '\n';
    }
    return done;
}

std::variant<LicenseItem, int> CliCommands::find(const QString &nameOrId)
{
    const LicenseRecords &items = m_store.items();
    // A canonical UUID that names a stored record wins over any name. A UUID that is not in the
    // vault falls through to the name match.
    if (const auto id = parseCanonicalUuid(nameOrId.trimmed()))
        if (const auto position = items.find(*id))
            return items[*position];
    std::vector<LicenseItem> named;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string_view name = items.appName(i);
        // Both sides are trimmed and compared without letter case, so " photo " matches a record
        // named "Photo".
        if (QString::fromUtf8(name.data(), qsizetype(name.size())).trimmed().compare(nameOrId.trimmed(), Qt::CaseInsensitive) == 0)
            named.push_back(items[i]);
    }
    // Only a single match is accepted. Anything else is reported and returns notFound.
    if (named.size() == 1)
        return named.front();
    if (named.empty()) {
        m_err << tr("vantorel-cli: no license is named \"%1\".").arg(shown(nameOrId)) << '\n';
        return notFound;
    }
    // For several matches, each one's ID, company and e-mail address is listed, so the user can
    // retry with an ID. The exit code is still notFound.
    m_err << tr("vantorel-cli: %Ln licenses are named \"%1\"; give one's ID:", nullptr, int(named.size())).arg(shown(nameOrId))
          << '\n';
    for (const LicenseItem &item : named)
        m_err << "  " << item.idText() << '\t' << shown(item.company) << '\t' << shown(item.email) << '\n';
    return notFound;
}

int CliCommands::show(const CliRequest &request)
{
    // The flag is read before the lookup, but the owner is asked only once a record was found.
    const bool reveal = request.isSet(QStringLiteral("reveal"));
    const auto found = find(request.arguments.front());
    if (const int *code = std::get_if<int>(&found))
        return *code;
    const LicenseItem &item = std::get<LicenseItem>(found);
    // A name that matches nothing ends before any authentication prompt.
    if (reveal)
        if (const auto refused = refuseUnlessOwner(revealReason()))
            return *refused;
    if (request.isSet(jsonName)) {
        const auto detail = reveal ? LicenseJson::Detail::revealed : LicenseJson::Detail::details;
        m_out << QString::fromUtf8(LicenseJson::document({item}, detail));
        return done;
    }
    // The values line up a column past the widest label, in every language.
    //: The labels of one record's fields on the command line.
    const QString labels[]{tr("Name:"),      tr("Company:"), tr("E-mail:"), tr("License key:"), tr("Purchased:"),
                           tr("Renews:"),    tr("Website:"), tr("Tags:"),   tr("Favorite:"),    tr("Notes:"),
                           tr("Files:"),     tr("ID:")};
    // The width is the longest label plus one. For "License key:" (12 characters) it is 13, so
    // with the space after it the values start at column 15.
    qsizetype width = 0;
    for (const QString &label : labels)
        width = std::max(width, label.size() + 1);
    // Empty values print no line at all, so fields a record lacks are left out.
    auto line = [this, width](const QString &label, const QString &value) {
        if (!value.isEmpty())
            m_out << label.leftJustified(width) << ' ' << value << '\n';
    };
    line(labels[0], shown(item.displayName()));
    line(labels[1], shown(item.company));
    line(labels[2], shown(item.email));
    //: In place of a license key that is not shown.
    line(labels[3], reveal ? shown(item.licenseKey) : item.hasLicenseKey() ? tr("(hidden)") : QString());
    line(labels[4], shownDate(item.purchaseDate));
    line(labels[5], shownDate(item.renewalDate));
    line(labels[6], shown(item.website));
    line(labels[7], shown(item.tags.join(QStringLiteral(", "))));
    //: The record is a favorite.
    line(labels[8], item.isFavorite ? tr("yes") : QString());
    // The notes' own line breaks go on under the label; every other control is escaped.
    QStringList notes = item.notes.split(u'\n');
    // Each note line is escaped on its own, so the newlines kept between lines are not escaped
    // with it.
    for (QString &note : notes)
        note = shown(note);
    // Continuation lines are indented by width plus one, which puts them under the first line's
    // value.
    line(labels[9], notes.join(u'\n' + QString(width + 1, u' ')));
    QStringList files;
    for (const LicenseFile &file : item.files)
        files.append(tr("%1 (%Ln bytes)", nullptr, int(file.size)).arg(shown(file.name)));
    line(labels[10], files.join(u'\n' + QString(width + 1, u' ')));
    line(labels[11], item.idText());
    return done;
}

int CliCommands::copy(const CliRequest &request)
{
    // The display is checked first, so a session without one fails before the lookup or any
    // prompt, with exit code unavailable (7).
    if (!m_terminal.hasDisplay()) {
        m_err << tr("vantorel-cli: copying needs a graphical session; there is no display.") << '\n';
        return unavailable;
    }
    const auto found = find(request.arguments.front());
    if (const int *code = std::get_if<int>(&found))
        return *code;
    const LicenseItem &item = std::get<LicenseItem>(found);
    // A record without a key ends here, before the owner is asked for a password.
    if (!item.hasLicenseKey()) {
        m_err << tr("vantorel-cli: \"%1\" has no license key.").arg(shown(item.displayName())) << '\n';
        return notFound;
    }
    if (const auto refused = refuseUnlessOwner(copyReason()))
        return *refused;
    // The delay comes from the application's settings and is handed to the clipboard as it is.
    const double seconds = m_settings.clipboardClearSeconds();
    if (!m_terminal.copyToClipboard(item.licenseKey, seconds)) {
        m_err << tr("vantorel-cli: the clipboard could not be reached.") << '\n';
        return unavailable;
    }
    // Only a positive delay is announced, and int() drops any fraction: 12.5 seconds prints as 12.
    m_out << (seconds > 0 ? tr("Copied. The clipboard is cleared in %Ln seconds.", nullptr, int(seconds))
                          : tr("Copied.")) << '\n';
    return done;
}

std::optional<int> CliCommands::refuseUnlessOwner(const QString &reason)
{
    const AuthenticationReply reply = m_terminal.authenticate(reason);
    if (reply.success)
        return std::nullopt;
    // The reply's own error is shown when there is one, else a generic failure.
    m_err << "vantorel-cli: " << reply.error.value_or(tr("Authentication failed.")) << '\n';
    return authenticationFailed;
}

int CliCommands::changeOutcome(const QString &doneText)
{
    // The write is waited for first, so that the error message reflects the finished write.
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
    // `-` reads standard input through the Terminal with the same size limit as a file.
    if (path == standardStream) {
        auto bytes = m_terminal.readInput(maximumBytes);
        if (!bytes) {
            m_err << "vantorel-cli: " << bytes.error().description << '\n';
            return std::nullopt;
        }
        return std::move(bytes).value();
    }
    // Any other path is read as a regular file, whole, up to maximumBytes.
    auto bytes = RegularFile::read(path, maximumBytes);
    if (!bytes) {
        m_err << "vantorel-cli: " << shown(bytes.error().description) << '\n';
        return std::nullopt;
    }
    return std::move(bytes).value();
}

bool CliCommands::writeFile(const QString &path, const QByteArray &data)
{
    if (path == standardStream) {
        // `-` sends the data to the output stream, decoded as UTF-8.
        m_out << QString::fromUtf8(data);
        return true;
    }
    // Keys in plain text or not, only the owner may read what is written.
    if (auto written = AtomicFile::write(path, data, 0600); !written) {
        m_err << "vantorel-cli: " << shown(written.error().description) << '\n';
        return false;
    }
    return true;
}

std::optional<QString> CliCommands::keyToAdd(const CliRequest &request)
{
    const QString key = QStringLiteral("key");
    // The last --key wins. Any value other than `-` is taken as the key itself.
    if (request.isSet(key) && request.value(key) != standardStream)
        return request.value(key);
    if (request.isSet(key)) {
        // `-` reads up to maximumKeyBytes (1 MiB) from standard input. The raw bytes are wiped
        // once they are decoded.
        auto bytes = m_terminal.readInput(maximumKeyBytes);
        if (!bytes) {
            m_err << "vantorel-cli: " << bytes.error().description << '\n';
            return std::nullopt;
        }
        QString text = QString::fromUtf8(bytes.value());
        wipeSecret(bytes.value());
        return text;
    }
    // No --key and no terminal means no key. That is not a failure: an empty string is returned.
    if (!m_terminal.inputIsTerminal())
        return QString();
    // Asked without echo, so that the key is in no history and on no screen; empty adds none.
    return m_terminal.askSecret(tr("License key (empty for none): ")).value_or(QString());
}

int CliCommands::add(const CliRequest &request)
{
    // The item is constructed with the clock, before any field is set.
    LicenseItem item(m_clock);
    item.appName = request.value(QStringLiteral("name")).trimmed();
    // --name is declared required, but a value of only spaces passes the parser. It is caught here
    // after trimming, so --name "  " is a usage error.
    if (item.appName.isEmpty())
        return usageError(tr("vantorel-cli add: give the license a --name."));
    std::optional<QString> key = keyToAdd(request);
    if (!key)
        return fileError;
    // The stored key is trimmed. The untrimmed copy is then wiped.
    item.licenseKey = key->trimmed();
    wipeSecret(*key);
    item.company = request.value(QStringLiteral("company")).trimmed();
    item.email = request.value(QStringLiteral("email")).trimmed();
    item.website = request.value(QStringLiteral("website")).trimmed();
    // The notes are not trimmed, so their spacing and line breaks are kept.
    item.notes = request.value(QStringLiteral("notes"));
    // Every --tag is split and the results are appended, so --tag a,b --tag c gives a, b and c.
    for (const QString &tags : request.values(QStringLiteral("tag")))
        item.tags += splitTags(tags);
    item.isFavorite = request.isSet(QStringLiteral("favorite"));
    // The ID is taken before the item is moved into the store. It is then printed as the done
    // text.
    const QString id = item.idText();
    m_store.addItems({std::move(item)});
    return changeOutcome(id);
}

int CliCommands::importFile(const CliRequest &request)
{
    const auto bytes = readFile(request.arguments.front(), LicenseImport::maximumFileBytes);
    if (!bytes)
        return fileError;
    LicenseImport::Outcome outcome;
    // Three formats are tried in order: the tool's own JSON export, another application's export,
    // then CSV.
    if (LicenseImport::isOwnJson(*bytes)) {
        // The existing records are passed in so that duplicates can be skipped.
        auto fromJson = LicenseImport::fromJson(*bytes, m_store.items().values(), m_clock);
        if (!fromJson) {
            m_err << "vantorel-cli: " << fromJson.error().description << '\n';
            return fileError;
        }
        outcome = std::move(fromJson).value();
    } else if (auto other = LicenseImport::fromOtherExport(*bytes, m_store.items().values(), m_clock)) {
        // An export that was recognised but could not be read returns vaultError, not fileError.
        if (!*other) {
            m_err << "vantorel-cli: " << other->error().description << '\n';
            return vaultError;
        }
        outcome = std::move(*other).value();
    } else {
        auto reader = CsvText::Reader::open(*bytes);
        if (!reader) {
            m_err << "vantorel-cli: " << reader.error().description << '\n';
            return fileError;
        }
        const QStringList &headers = reader.value().headers();
        std::vector<LicenseImport::ColumnChoice> columns;
        QStringList unknown;
        // Every header is either recognised or imported as a detail column.
        const auto recognised = LicenseImport::columnsOf(headers);
        for (std::size_t i = 0; i < recognised.size(); ++i)
            columns.push_back({recognised[i].value_or(LicenseImport::Column::detail), QString(), false});
        std::vector<bool> mapped(columns.size(), false);
        for (const QString &map : request.values(QStringLiteral("map"))) {
            // The text is split at the first '='. "Serial=key" maps column "Serial" to field
            // "key", and the field part keeps any later '='.
            const QString column = map.section(u'=', 0, 0).trimmed();
            const auto choice = LicenseImport::choiceNamed(map.section(u'=', 1));
            if (!map.contains(u'=') || !choice)
                return usageError(tr("vantorel-cli import: --map takes COLUMN=FIELD, FIELD one of %1; not \"%2\".")
                                      .arg(LicenseImport::fieldWords().join(QStringLiteral(", ")), shown(map)));
            // The headers are searched from the last one back, so with duplicate header names the
            // last matching column gets the mapping. The match ignores surrounding spaces and
            // letter case.
            qsizetype at = headers.size() - 1;
            while (at >= 0 && headers[at].trimmed().compare(column, Qt::CaseInsensitive) != 0)
                --at;
            if (at < 0)
                return usageError(tr("vantorel-cli import: the file has no column \"%1\"; its columns are: %2.")
                                      .arg(shown(column), shown(headers.join(QStringLiteral(", ")))));
            columns[std::size_t(at)] = *choice;
            // A column mapped here is no longer reported as unrecognised, even if its header was
            // unknown.
            mapped[std::size_t(at)] = true;
        }
        for (std::size_t i = 0; i < recognised.size(); ++i)
            if (!recognised[i] && !mapped[i])
                unknown.append(headers[qsizetype(i)]);
        // Unknown columns are only a notice on the error stream. The import goes on.
        if (!unknown.isEmpty())
            m_err << tr("vantorel-cli: columns kept as details, not recognised: %1").arg(shown(unknown.join(QStringLiteral(", "))))
                  << '\n';
        auto fromCsv = LicenseImport::fromCsv(reader.value(), columns, m_store.items().values(), m_clock);
        if (!fromCsv) {
            m_err << "vantorel-cli: " << fromCsv.error().description << '\n';
            return fileError;
        }
        outcome = std::move(fromCsv).value();
    }
    const QString message = outcome.message();
    // When nothing is new, for example when every row was a duplicate, the store is left untouched
    // and the exit code is still done.
    if (outcome.items.empty()) {
        m_out << message << '\n';
        return done;
    }
    // All new records go to the store in one call, which is the single write the help promises.
    m_store.addItems(std::move(outcome.items));
    return changeOutcome(message);
}

int CliCommands::exportFile(const CliRequest &request)
{
    QString format = request.value(QStringLiteral("format"));
    const QString path = request.arguments.front();
    // With no --format, the extension decides, ignoring letter case: "Keys.XML" gives keepass-xml,
    // while "out.txt" and "-" give csv.
    if (format.isEmpty())
        format = path.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) ? jsonName
                 : path.endsWith(QStringLiteral(".xml"), Qt::CaseInsensitive) ? keePassXmlName
                                                                              : QStringLiteral("csv");
    // The format is checked before authentication, so a typo never prompts for the password.
    if (format != u"csv" && format != jsonName && format != keePassXmlName)
        return usageError(tr("vantorel-cli export: the format is csv, json or keepass-xml, not \"%1\".").arg(shown(format)));
    if (const auto refused = refuseUnlessOwner(exportReason()))
        return *refused;
    // The records are written in the store's sorted order.
    const std::vector<LicenseItem> items = m_store.sortedItems();
    const QByteArray data = format == jsonName         ? LicenseExport::toJson(items)
                            : format == keePassXmlName ? LicenseExport::toKeePassXml(items)
                                                       : LicenseExport::toCsv(items);
    if (!writeFile(path, data))
        return fileError;
    // Standard output holds the records: the report goes to the error stream then.
    if (path == standardStream)
        m_err << tr("Exported %Ln licenses to standard output, keys in plain text.", nullptr, int(items.size())) << '\n';
    else
        m_out << tr("Exported %Ln licenses to %1. The file holds the keys in plain text.", nullptr, int(items.size()))
                     .arg(shown(path))
              << '\n';
    // The note about files left out follows the same rule: it goes to the error stream when
    // standard output holds the data.
    if (const QString leftOut = LicenseExport::filesLeftOutText(items); !leftOut.isEmpty())
        (path == standardStream ? m_err : m_out) << leftOut << '\n';
    return done;
}

int CliCommands::backup(const CliRequest &request)
{
    const QString &path = request.arguments.front();
    // The owner is authenticated before the passphrase is asked for.
    if (const auto refused = refuseUnlessOwner(backupReason()))
        return *refused;
    std::optional<QString> passphrase = m_terminal.askSecret(tr("Passphrase for the backup: "));
    // Both a missing and an empty passphrase end with authenticationFailed (3), and nothing is
    // written.
    if (!passphrase || passphrase->isEmpty()) {
        m_err << tr("vantorel-cli: no passphrase was given; nothing was written.") << '\n';
        return authenticationFailed;
    }
    std::optional<QString> again = m_terminal.askSecret(tr("The passphrase again: "));
    // The comparison is made before the repeat is wiped. The repeat is wiped whether or not it
    // matched.
    const bool same = again && *passphrase == *again;
    if (again)
        wipeSecret(*again);
    if (!same) {
        wipeSecret(*passphrase);
        m_err << (again ? tr("vantorel-cli: the two passphrases differ; nothing was written.")
                        : tr("vantorel-cli: the passphrase was not repeated; nothing was written."))
              << '\n';
        return authenticationFailed;
    }
    const VaultBackup::Contents contents = m_store.backupContents();
    // The passphrase is turned into key bytes and wiped at once. The key is wiped right after
    // sealing, whether or not sealing succeeded.
    QByteArray key = VaultBackup::passphraseBytes(*passphrase);
    wipeSecret(*passphrase);
    auto sealed = VaultBackup::seal(contents, key);
    wipeSecret(key);
    if (!sealed) {
        m_err << "vantorel-cli: " << sealed.error().description << '\n';
        return fileError;
    }
    // The sealed bytes go through writeFile, so a new or replaced file is readable by the owner
    // only.
    if (!writeFile(path, sealed.value()))
        return fileError;
    m_out << tr("Backed up %Ln licenses to %1.", nullptr, int(contents.items.size())).arg(shown(path)) << '\n';
    return done;
}

int CliCommands::restore(const CliRequest &request)
{
    // Restore asks for no owner authentication. Only the backup's passphrase guards it.
    const bool replace = request.isSet(QStringLiteral("replace"));
    const auto bytes = readFile(request.arguments.front(), VaultBackup::maximumFileBytes);
    if (!bytes)
        return fileError;
    std::optional<QString> passphrase = m_terminal.askSecret(tr("Passphrase of the backup: "));
    // Only a missing passphrase is refused here. An empty one goes on to VaultBackup::open.
    if (!passphrase) {
        m_err << tr("vantorel-cli: no passphrase was given; nothing was changed.") << '\n';
        return authenticationFailed;
    }
    QByteArray key = VaultBackup::passphraseBytes(*passphrase);
    wipeSecret(*passphrase);
    auto opened = VaultBackup::open(*bytes, key);
    wipeSecret(key);
    if (!opened) {
        m_err << "vantorel-cli: " << opened.error().description << '\n';
        // A wrong passphrase exits with authenticationFailed (3). Any other failure to open the
        // backup exits with fileError (6).
        return opened.error().wrongPassphrase ? authenticationFailed : fileError;
    }
    const VaultBackup::Contents &contents = opened.value();
    // The backup's creation date is shown the same way as record dates.
    m_out << tr("The backup of %1 holds %Ln licenses.", nullptr, int(contents.items.size())).arg(shownDate(contents.createdAt))
          << '\n';
    // Replace swaps in the backup's records. Merge keeps the later change of each record.
    m_store.restore(contents, replace ? LicenseStore::RestoreMode::replace : LicenseStore::RestoreMode::merge);
    // The record count is read right after the restore is handed over, before changeOutcome waits
    // for the write.
    return changeOutcome(replace ? tr("The vault now holds the backup's licenses.")
                                 : tr("Merged: the vault holds %Ln licenses.", nullptr, int(m_store.itemCount())));
}

} // namespace vantorel
