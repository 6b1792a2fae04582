#include "StrayPopups.h"

#include <QApplication>
#include <QWidget>

namespace vantorel {

StrayPopups::StrayPopups(QObject *parent) : QObject(parent) {}

void StrayPopups::closeAll()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // Each close makes the next popup down the active one; a popup that refuses ends it.
    QWidget *previous = nullptr;
    while (QWidget *popup = QApplication::activePopupWidget()) {
        if (popup == previous)
            break;
        previous = popup;
        popup->close();
    }
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowType() == Qt::Popup)
            widget->hide();
}

} // namespace vantorel
