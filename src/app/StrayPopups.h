#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// Qt's own file chooser (used where the desktop offers none) can leave its completion
// list open after it closes when a path was typed and Return pressed at once; that list
// then holds the keyboard. The views close such leftovers once a chooser is done.
class StrayPopups : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit StrayPopups(QObject *parent = nullptr);

    // Closes every widget popup still open; none belongs to a window that stays.
    Q_INVOKABLE static void closeAll();
};

} // namespace vantorel
