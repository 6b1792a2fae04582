/*
 * Maps symbol names to single UTF-16 code points of the icon font and exposes the lookup to QML as
 * a singleton. Every lookup goes through one function-local table that is built on first use and
 * never changes. Because of that, codepoint, names and glyph hold no state, and every instance
 * gives the same answers.
 */
#include "Symbols.h"

#include <QHash>

namespace vantorel {

namespace {

// A function-local static is initialised once, on the first call, and that initialisation is
// thread-safe in C++; later calls return the same hash.
const QHash<QString, char16_t> &table()
{
    // Values are char16_t, so each glyph must be a single UTF-16 unit; names must be unique,
    // because a repeated key keeps only one entry.
    static const QHash<QString, char16_t> glyphs{
        {QStringLiteral("key.fill"), 0xe0da},              // vpn_key
        {QStringLiteral("key.horizontal"), 0xe73c},        // key
        {QStringLiteral("lock.shield.fill"), 0xe32a},      // security
        {QStringLiteral("lock"), 0xe897},                  // lock
        {QStringLiteral("plus"), 0xe145},                  // add
        {QStringLiteral("star.fill"), 0xe838},             // star
        {QStringLiteral("star"), 0xe83a},                  // star_border
        {QStringLiteral("pencil"), 0xe3c9},                // edit
        {QStringLiteral("trash"), 0xe872},                 // delete
        {QStringLiteral("eye"), 0xe8f4},                   // visibility
        {QStringLiteral("eye.slash"), 0xe8f5},             // visibility_off
        {QStringLiteral("doc.on.doc"), 0xe14d},            // content_copy
        {QStringLiteral("checkmark.circle.fill"), 0xe86c}, // check_circle
        {QStringLiteral("checkmark"), 0xe5ca},             // check
        {QStringLiteral("envelope"), 0xe158},              // mail
        {QStringLiteral("globe"), 0xe894},                 // language
        {QStringLiteral("cart"), 0xe8cc},                  // shopping_cart
        {QStringLiteral("calendar"), 0xe935},              // calendar_today
        {QStringLiteral("clock"), 0xe8b5},                 // schedule
        {QStringLiteral("alarm"), 0xe855},                 // alarm
        {QStringLiteral("clock.arrow.circlepath"), 0xe8b3}, // restore
        {QStringLiteral("tablecells"), 0xe8ec},            // view_column
        {QStringLiteral("note.text"), 0xe873},             // description
        {QStringLiteral("photo"), 0xe410},                 // photo
        {QStringLiteral("xmark"), 0xe5cd},                 // close
        {QStringLiteral("app.dashed"), 0xe3c2},            // crop_free
        {QStringLiteral("magnifyingglass"), 0xe8b6},       // search
        {QStringLiteral("gearshape"), 0xe8b8},             // settings
        {QStringLiteral("power"), 0xe8ac},                 // power_settings_new
        {QStringLiteral("line.3.horizontal"), 0xe5d2},     // menu
        {QStringLiteral("info.circle"), 0xe88e},           // info
        {QStringLiteral("circle.fill"), 0xef4a},           // circle
        {QStringLiteral("chevron.left"), 0xe5cb},          // chevron_left
        {QStringLiteral("chevron.right"), 0xe5cc},         // chevron_right
        {QStringLiteral("chevron.up"), 0xe5ce},            // expand_less
        {QStringLiteral("chevron.down"), 0xe5cf},          // expand_more
        {QStringLiteral("lock.open"), 0xe898},             // lock_open
        {QStringLiteral("list.bullet"), 0xe896},           // list
        {QStringLiteral("paperclip"), 0xe226},             // attach_file
        {QStringLiteral("chevron.left.2"), 0xe5dc},        // first_page
        {QStringLiteral("chevron.right.2"), 0xe5dd},       // last_page
    };
    return glyphs;
}

} // namespace

// Holds no state; the constructor only sets the QObject parent.
Symbols::Symbols(QObject *parent) : QObject(parent) {}

std::optional<char16_t> Symbols::codepoint(const QString &name)
{
    // Both calls to table return the same static, so comparing with its constEnd is valid.
    const auto it = table().constFind(name);
    if (it == table().constEnd())
        return std::nullopt;
    return *it;
}

QStringList Symbols::names()
{
    // QHash keys come out in an unspecified order that differs from the listing above, so sort
    // them wherever order matters.
    return table().keys();
}

QString Symbols::glyph(const QString &name) const
{
    const auto point = codepoint(name);
    // Unlike codepoint, this never reports absence, so an unknown name can only be detected
    // through codepoint.
    return point ? QString(QChar(*point)) : QStringLiteral("?");
}

} // namespace vantorel
