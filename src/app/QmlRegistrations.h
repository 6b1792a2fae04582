#pragma once

// The shared objects of the vault and the services, made known to QML by type so views
// can declare `required property LicenseStore store` and qmllint can check them. Those
// layers stay free of QML headers; the registrations live here.
#include "services/AppSettings.h"
#include "services/AuthenticationManager.h"
#include "services/LaunchAtLoginManager.h"
#include "services/SettingsChoices.h"
#include "vault/LicenseListModel.h"
#include "vault/LicenseStore.h"

#include <QtQml/qqml.h>

namespace vantorel::qml {

struct LicenseStoreForeign {
    Q_GADGET
    QML_FOREIGN(vantorel::LicenseStore)
    QML_NAMED_ELEMENT(LicenseStore)
    QML_UNCREATABLE("The application owns the vault.")
};

struct LicenseListModelForeign {
    Q_GADGET
    QML_FOREIGN(vantorel::LicenseListModel)
    QML_NAMED_ELEMENT(LicenseListModel)
    QML_UNCREATABLE("Lists come from the vault.")
};

struct AuthenticationManagerForeign {
    Q_GADGET
    QML_FOREIGN(vantorel::AuthenticationManager)
    QML_NAMED_ELEMENT(AuthenticationManager)
    QML_UNCREATABLE("The application owns the app lock.")
};

struct AppSettingsForeign {
    Q_GADGET
    QML_FOREIGN(vantorel::AppSettings)
    QML_NAMED_ELEMENT(AppSettings)
    QML_UNCREATABLE("The application owns the settings.")
};

struct LaunchAtLoginManagerForeign {
    Q_GADGET
    QML_FOREIGN(vantorel::LaunchAtLoginManager)
    QML_NAMED_ELEMENT(LaunchAtLoginManager)
    QML_UNCREATABLE("The application owns the login item.")
};
// The settings' enumerations (sort order, appearance, accent), by their C++ names.
namespace SettingsChoicesForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(vantorel)
QML_NAMED_ELEMENT(SettingsChoices)
} // namespace SettingsChoicesForeign

} // namespace vantorel::qml
