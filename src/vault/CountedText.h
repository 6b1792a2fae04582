#pragma once

#include <QString>

namespace vantorel {

// A count and its noun in English: "1 license", "3 licenses", "1 renewal date".
QString countedText(qint64 count, const QString &noun);

} // namespace vantorel
