/*
 * Builds an English count phrase, adding "s" unless the count is exactly one.
 */
#include "CountedText.h"

namespace vantorel {

QString countedText(qint64 count, const QString &noun)
{
    return QString::number(count) + u' ' + noun + (count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace vantorel
