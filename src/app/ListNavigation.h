#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// Where the list keys take a selection: Up/Down by one row, PageUp/PageDown by a page,
// Home/End to the ends, always inside the list. With nothing selected, the keys that move
// forward start at the first row and those that move back at the last.
class ListNavigation : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ListNavigation(QObject *parent = nullptr);

    // The row to select, or -1 when the key does not move a selection (or the list is empty).
    Q_INVOKABLE static int targetRow(int currentRow, int rowCount, int key, int rowsPerPage);
    // How many rows PageUp and PageDown move: as many as the viewport shows of rows of even
    // height, at least one.
    Q_INVOKABLE static int rowsPerPage(double viewportHeight, double contentHeight, int rowCount);
    // Whether the key is one of the list keys.
    Q_INVOKABLE static bool isNavigationKey(int key);
};

} // namespace vantorel
