#pragma once

#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// Where a scrolling form moves so that the control the keyboard reaches shows: a control
// above the view comes down to its top, one below comes up to its bottom, one taller than
// the view shows its top, and one already in view leaves the form where it is. A margin
// keeps the control off the view's edges.
class FocusReveal : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr double formMargin = 8;

    explicit FocusReveal(QObject *parent = nullptr);

    // The content offset (along one axis) that shows [itemStart, itemStart + itemLength] of
    // content contentLength long through a viewport viewportLength long, now at offset;
    // always inside the content's bounds.
    Q_INVOKABLE static double offsetShowing(double itemStart, double itemLength, double offset,
                                            double viewportLength, double contentLength, double margin);
    // The contentY of the flickable that shows the item with the form's margin; its
    // contentY as it is when the item lies outside the flickable's content.
    Q_INVOKABLE static double contentYShowing(QQuickItem *item, QQuickItem *flickable);
};

} // namespace vantorel
