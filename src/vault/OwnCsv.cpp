/*
 * Recognises the export's header row and adds or strips the apostrophe that makes a formula-like
 * cell read as text, so that unmarkedCell(markedCell(x)) always gives back x.
 */
#include "OwnCsv.h"

namespace vantorel {

namespace {

bool startsLikeFormula(QStringView cell)
{
    return !cell.isEmpty() && QStringView(u"=+-@\t\r'").contains(cell.front());
}

} // namespace

const QStringList &OwnCsv::headers()
{
    static const QStringList headers{
        QStringLiteral("Name"),          QStringLiteral("Company"),      QStringLiteral("Email"),
        QStringLiteral("License Key"),   QStringLiteral("Purchase Date"), QStringLiteral("Renewal Date"),
        QStringLiteral("Website"),       QStringLiteral("Notes"),        QStringLiteral("Tags"),
        QStringLiteral("Favorite"),      QStringLiteral("ID"),           QStringLiteral("Created"),
        QStringLiteral("Updated"),
    };
    return headers;
}

bool OwnCsv::isOwn(const QStringList &headers)
{
    // Only these two exact lists count: a reordered, shortened or renamed header row is not taken
    // as ours.
    return headers == OwnCsv::headers() || headers == OwnCsv::headers() + QStringList{detailsHeader};
}

QString OwnCsv::markedCell(const QString &cell)
{
    return startsLikeFormula(cell) ? u'\'' + cell : cell;
}

QString OwnCsv::unmarkedCell(const QString &cell)
{
    // Strips only when the rest would itself have been marked: "'=A1" gives "=A1", while "'abc",
    // which markedCell never writes, stays as it is.
    return cell.startsWith(u'\'') && startsLikeFormula(QStringView(cell).sliced(1)) ? cell.sliced(1) : cell;
}

} // namespace vantorel
