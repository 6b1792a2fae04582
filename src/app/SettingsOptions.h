#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace vantorel {

// The choices the settings window's pickers offer: each a title and the value stored for it.
class SettingsOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList sortOrders READ sortOrders CONSTANT)
    Q_PROPERTY(QVariantList autoLockDelays READ autoLockDelays CONSTANT)
    Q_PROPERTY(QVariantList clipboardClearDelays READ clipboardClearDelays CONSTANT)
    Q_PROPERTY(QVariantList appearances READ appearances CONSTANT)
    Q_PROPERTY(QVariantList accents READ accents CONSTANT)
    Q_PROPERTY(QVariantList reminderLeads READ reminderLeads CONSTANT)

public:
    struct Option {
        QString title;
        double value;
    };

    explicit SettingsOptions(QObject *parent = nullptr);

    static std::vector<Option> sortOrderOptions();
    static std::vector<Option> autoLockOptions();
    static std::vector<Option> clipboardClearOptions();
    static std::vector<Option> appearanceOptions();
    static std::vector<Option> accentOptions();
    static std::vector<Option> reminderOptions();

    // As lists of {title, value} for a picker's model.
    QVariantList sortOrders() const { return toList(sortOrderOptions()); }
    QVariantList autoLockDelays() const { return toList(autoLockOptions()); }
    QVariantList clipboardClearDelays() const { return toList(clipboardClearOptions()); }
    QVariantList appearances() const { return toList(appearanceOptions()); }
    QVariantList accents() const { return toList(accentOptions()); }
    QVariantList reminderLeads() const { return toList(reminderOptions()); }

    // The options with the stored value among them: a value none offers (written by hand or by
    // an older version) gets an entry of its own, in order, so the picker shows what is in force.
    static std::vector<Option> autoLockOptions(double storedSeconds);
    static std::vector<Option> clipboardClearOptions(double storedSeconds);
    static std::vector<Option> reminderOptions(double storedDays);
    Q_INVOKABLE QVariantList autoLockDelaysWith(double seconds) const { return toList(autoLockOptions(seconds)); }
    Q_INVOKABLE QVariantList clipboardClearDelaysWith(double seconds) const
    {
        return toList(clipboardClearOptions(seconds));
    }
    Q_INVOKABLE QVariantList reminderLeadsWith(double days) const { return toList(reminderOptions(days)); }

    // The position of the option holding `value`; -1 (no selection) for a value none offers.
    Q_INVOKABLE static int indexOf(const QVariantList &options, double value);

private:
    static QVariantList toList(const std::vector<Option> &options);
};

} // namespace vantorel
