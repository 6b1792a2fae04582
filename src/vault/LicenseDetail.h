#pragma once

#include <QList>
#include <QString>

namespace vantorel {

// One named field of a licence beyond the fixed ones ("Licensed To", "Seats", ...), kept in
// the order the user gave them. A secret one is masked and copied like the key.
struct LicenseDetail {
    QString name;
    QString value;
    bool secret = false;

    bool operator==(const LicenseDetail &) const = default;
};

using LicenseDetails = QList<LicenseDetail>;

} // namespace vantorel
