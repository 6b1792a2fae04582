#pragma once

#include "platform/Result.h"

#include <QByteArray>

namespace vantorel {

// Standard input read to its end, as `-` in place of a file names it; more than maximumBytes
// is refused.
Result<QByteArray> readStandardInput(qint64 maximumBytes);

} // namespace vantorel
