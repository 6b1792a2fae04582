/*
 * Sends a file that is not CSV to its format's reader, judged by its first bytes. A zip signature
 * goes to the 1PUX reader, '<' to KeePass and '{' to the JSON readers, which jsonEntries picks
 * between by the root object's keys. The entries any reader gives go through fromEntries with the
 * existing items, clock and locale, so every format ends under one set of rules. The readers share
 * jsonDateText for their date members.
 */
#include "LicenseImportFormats.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace vantorel::LicenseImport {

namespace {

QByteArrayView withoutLeadingSpace(QByteArrayView bytes)
{
    // A UTF-8 byte-order mark is dropped before the whitespace is skipped.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    qsizetype at = 0;
    while (at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\t' || bytes[at] == '\r' || bytes[at] == '\n'))
        ++at;
    return bytes.sliced(at);
}

Result<std::vector<Entry>> jsonEntries(QByteArrayView bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return Error{QCoreApplication::translate("LicenseImport", "The file could not be read as JSON: %1 (at byte %2).").arg(error.errorString()).arg(error.offset)};
    const QJsonObject root = document.object();
    // The order of the tests matters. A vaults object is tested first, then accounts, then an
    // items array whose first member has a title (Enpass). Items or encrypted alone falls to
    // Bitwarden.
    if (root.contains(QStringLiteral("vaults")) && root.value(QStringLiteral("vaults")).isObject())
        return protonPassEntries(root);
    if (root.contains(QStringLiteral("accounts")))
        return onePasswordDataEntries(root);
    const QJsonArray items = root.value(QStringLiteral("items")).toArray();
    const bool enpass = !items.isEmpty() && items.first().toObject().contains(QStringLiteral("title"));
    if (enpass)
        return enpassEntries(root);
    if (root.contains(QStringLiteral("items")) || root.contains(QStringLiteral("encrypted")))
        return bitwardenEntries(root);
    return Error{QCoreApplication::translate("LicenseImport", "The JSON file is no export this app reads: it is neither Vantorel's own nor one of "
                                "Bitwarden, Proton Pass, Enpass or 1Password.")};
}

} // namespace

QString jsonDateText(const QJsonValue &value)
{
    // A number no 64-bit count of seconds or milliseconds can hold is no date (and converting
    // it would be undefined).
    if (value.isDouble())
        return value.toDouble() > 0 && value.toDouble() < 1e18 ? QString::number(qint64(value.toDouble())) : QString();
    return value.toString();
}

bool isOtherExport(QByteArrayView bytes)
{
    const QByteArrayView text = withoutLeadingSpace(bytes);
    // The zip signature is checked on the raw bytes, where an archive starts at byte zero. The
    // text forms are checked after the byte-order mark and whitespace.
    return bytes.startsWith("PK\x03\x04") || text.startsWith('<') || text.startsWith('{');
}

std::optional<Result<Outcome>> fromOtherExport(QByteArrayView bytes, const std::vector<LicenseItem> &existing,
                                               const Clock &clock, const QLocale &locale)
{
    const QByteArrayView text = withoutLeadingSpace(bytes);
    // Every branch that goes on assigns this, so the initial error is never what gets returned.
    Result<std::vector<Entry>> entries = Error{QString()};
    if (bytes.startsWith("PK\x03\x04"))
        entries = onePasswordEntries(bytes);
    else if (text.startsWith('<'))
        entries = keePassEntries(text);
    else if (text.startsWith('{'))
        entries = jsonEntries(text);
    else
        return std::nullopt;
    // A reader's error comes back as the outcome rather than as none, so the caller shows why
    // instead of trying another path.
    if (!entries)
        return Result<Outcome>(entries.error());
    return Result<Outcome>(fromEntries(entries.value(), existing, clock, locale));
}

} // namespace vantorel::LicenseImport
