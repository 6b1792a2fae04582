#pragma once

#include "platform/Timestamp.h"

#include <QQuickImageProvider>

namespace vantorel {

class IconStorage;

// Serves "image://licenseicons/stored/<file name>" (a custom icon in the icon folder) and
// "image://licenseicons/file/<percent-encoded path>" (a picture picked in the editor).
class LicenseIconProvider final : public QQuickImageProvider {
public:
    static inline const QString providerId = QStringLiteral("licenseicons");

    explicit LicenseIconProvider(const IconStorage &storage);

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    static QString storedIconSource(const QString &fileName, Timestamp version);
    static QString fileSource(const QString &path);

private:
    const IconStorage &m_storage;
};

} // namespace vantorel
