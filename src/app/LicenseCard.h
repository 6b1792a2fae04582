#pragma once

#include "vault/LicenseItem.h"
#include "vault/RenewalOutlook.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// Everything a view shows of one record, with every display rule already applied.
class LicenseCard {
    Q_GADGET
    QML_VALUE_TYPE(licenseCard)
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString appName MEMBER appName CONSTANT)
    Q_PROPERTY(QString displayName MEMBER displayName CONSTANT)
    Q_PROPERTY(QString company MEMBER company CONSTANT)
    Q_PROPERTY(QString companyLine MEMBER companyLine CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle CONSTANT)
    Q_PROPERTY(QString email MEMBER email CONSTANT)
    Q_PROPERTY(QString website MEMBER website CONSTANT)
    Q_PROPERTY(QString notes MEMBER notes CONSTANT)
    Q_PROPERTY(QStringList tags MEMBER tags CONSTANT)
    Q_PROPERTY(QString tagLine MEMBER tagLine CONSTANT)
    Q_PROPERTY(QString licenseKey MEMBER licenseKey CONSTANT)
    Q_PROPERTY(bool hasLicenseKey MEMBER hasLicenseKey CONSTANT)
    Q_PROPERTY(bool isFavorite MEMBER isFavorite CONSTANT)
    Q_PROPERTY(QString initials MEMBER initials CONSTANT)
    Q_PROPERTY(QString iconSource MEMBER iconSource CONSTANT)
    Q_PROPERTY(QString purchasedText MEMBER purchasedText CONSTANT)
    Q_PROPERTY(QString renewalText MEMBER renewalText CONSTANT)
    Q_PROPERTY(QString renewalHint MEMBER renewalHint CONSTANT)
    Q_PROPERTY(bool isRenewalSoon MEMBER isRenewalSoon CONSTANT)
    Q_PROPERTY(bool isRenewalPast MEMBER isRenewalPast CONSTANT)
    Q_PROPERTY(QString updatedText MEMBER updatedText CONSTANT)
    Q_PROPERTY(QVariantList details MEMBER details CONSTANT)
    // The record's files, each {name, sizeText}, in order.
    Q_PROPERTY(QVariantList files MEMBER files CONSTANT)

public:
    // The renewal's hint and marks are reckoned against `window`.
    static LicenseCard from(const LicenseItem &item, const RenewalWindow &window);
    // The image the icon view asks for: the stored custom icon, or "" for the initials tile.
    static QString iconSourceFor(const LicenseItem &item);
    // Details as views read them: in order, each {name, value, secret}.
    static QVariantList detailRows(const LicenseDetails &details);
    static QVariantList fileRows(const LicenseFiles &files);

    QString id;
    QString appName;
    QString displayName;
    QString company;
    QString companyLine;
    QString subtitle;
    QString email;
    QString website;
    QString notes;
    QStringList tags;
    QString tagLine;
    QString licenseKey;
    bool hasLicenseKey = false;
    bool isFavorite = false;
    QString initials;
    QString iconSource;
    QString purchasedText;
    QString renewalText;
    // "in 5 days", "today", "3 days ago"; empty without a renewal date.
    QString renewalHint;
    // Within the reminder days ahead (the day itself included), or gone by.
    bool isRenewalSoon = false;
    bool isRenewalPast = false;
    QString updatedText;
    QVariantList details;
    QVariantList files;

    bool operator==(const LicenseCard &) const = default;
};

} // namespace vantorel
