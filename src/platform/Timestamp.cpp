/*
 * Converts Timestamp to and from QDateTime through milliseconds since the Unix epoch, dropping
 * sub-millisecond precision.
 */
#include "Timestamp.h"

#include <cmath>

namespace vantorel {

Timestamp Timestamp::fromDateTime(const QDateTime &dateTime)
{
    return fromUnixSeconds(double(dateTime.toMSecsSinceEpoch()) / 1000.0);
}

QDateTime Timestamp::toDateTime() const
{
    // Rounds to the nearest millisecond rather than truncating, so 1.0006 Unix seconds gives 1001
    // ms.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(unixSeconds() * 1000.0)), Qt::UTC);
}

} // namespace vantorel
