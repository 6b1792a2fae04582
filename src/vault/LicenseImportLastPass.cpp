/*
 * Turns a LastPass secure note's text into fields. The first line, naming the note type, is
 * skipped. Each following "Name:value" line becomes a field, with date values turned into ISO
 * form, and a Notes line takes the rest of the text.
 */
#include "LicenseImportFormats.h"

#include <QDate>
#include <QRegularExpression>

namespace vantorel::LicenseImport {

namespace {

// LastPass writes a note's dates as "January,15,2024", with parts left empty when unknown.
QString noteDate(const QString &value)
{
    static const QRegularExpression form(QStringLiteral("^([A-Za-z]+),(\\d{1,2}),(\\d{4})$"));
    const auto match = form.match(value.trimmed());
    if (!match.hasMatch())
        return value.contains(QRegularExpression(QStringLiteral("\\d{4}"))) ? value : QString();
    const QDate date = QLocale::c().toDate(match.captured(1) + u' ' + match.captured(2) + u' ' + match.captured(3),
                                           QStringLiteral("MMMM d yyyy"));
    // For example, "January,15,2024" becomes "2024-01-15". A name the C locale cannot read keeps
    // the text as it was.
    return date.isValid() ? date.toString(Qt::ISODate) : value;
}

} // namespace

std::optional<std::vector<EntryField>> lastPassNoteFields(const QString &extra)
{
    if (!extra.startsWith(QStringLiteral("NoteType:")))
        return std::nullopt;
    std::vector<EntryField> fields;
    const QStringList lines = extra.split(u'\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(u':');
        // Lines with no colon, or starting with one, are skipped.
        if (colon <= 0)
            continue;
        const QString name = lines[i].left(colon);
        QString value = lines[i].mid(colon + 1);
        // The notes come last and run to the end, line breaks and all.
        if (name == u"Notes") {
            // Joining from this line keeps the text's line breaks, and mid(colon + 1) drops the
            // "Notes:" name.
            value = lines.mid(i).join(u'\n').mid(colon + 1);
            fields.push_back({name, value});
            break;
        }
        if (name.endsWith(QStringLiteral(" Date")))
            value = noteDate(value);
        // The Password field and names ending in PIN are secret.
        fields.push_back({name, value, name == u"Password" || name.endsWith(QStringLiteral("PIN"))});
    }
    return fields;
}

} // namespace vantorel::LicenseImport
