#include "QmlEngineSetup.h"

#include "LicenseIconProvider.h"
#include "LocalOnlyNetworkAccess.h"
#include "PasswordFieldAccessibility.h"

#include <QQmlEngine>

namespace vantorel {

void setUpQmlEngine(QQmlEngine &engine, const IconStorage &icons)
{
    // Stateless and never freed, so it outlives every engine (which does not own it).
    static LocalOnlyNetworkAccessFactory localOnly;
    // The app's QML modules (Vantorel, Vantorel.Style) are compiled in under qrc:/<uri path>.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.setNetworkAccessManagerFactory(&localOnly);
    engine.addImageProvider(LicenseIconProvider::providerId, new LicenseIconProvider(icons));
    installPasswordFieldAccessibility();
}

} // namespace vantorel
