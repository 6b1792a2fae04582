#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// The display rules of the vault views that choose a text by state, kept out of QML so
// that a test reaches them.
class ViewPresentation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    //: A field of a license that holds nothing.
    static QString notSavedText() { return tr("Not saved"); }

    explicit ViewPresentation(QObject *parent = nullptr);

    // The key card's text: the revealed key, sixteen bullets, or "No key saved".
    Q_INVOKABLE static QString keyText(bool revealKey, const QString &revealedKeyValue, bool hasLicenseKey);
    // What Copy puts on the clipboard: the revealed text while revealed, else the key as stored.
    Q_INVOKABLE static QString keyToCopy(bool revealKey, const QString &revealedKeyValue, const QString &storedKey);
    // An information row's value in its plain form.
    Q_INVOKABLE static QString plainValue(const QString &value);
    // Text for one line: runs of white space, line breaks and control characters become one
    // space, none at the ends.
    static QString oneLine(const QString &text);
    // The name a screen reader says for a labelled value: "Renews Apr 25, 2024", with a hint
    // after a comma ("Renews Apr 25, 2024, in 5 days"); each part on one line, empty parts left out.
    Q_INVOKABLE static QString accessibleName(const QString &label, const QString &value,
                                              const QString &hint = QString());
    Q_INVOKABLE static QString copyToolTip(const QString &title);
    Q_INVOKABLE static QString deleteTitle(const QString &displayName);
    // The panel's lock button: "Lock now · Auto-locks after 5 minutes", or "Lock now" when
    // no countdown runs (a delay of 0, less, or not a number).
    Q_INVOKABLE static QString lockToolTip(double autoLockSeconds);
    // A list row's icon address from the model's roles; "" for the initials tile.
    Q_INVOKABLE static QString storedIconSource(const QString &iconFilename, double updatedAt);
};

} // namespace vantorel
