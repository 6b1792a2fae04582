#pragma once

#include "AppFixture.h"

#include <QTest>
#include <QtQuickTest/quicktest.h>

namespace vantorel::fakes {

// The unlocked main window's vault view over fakes, with the ways a user reaches it.
class VaultViewFixture : public AppFixture {
protected:
    QQuickItem *showVault()
    {
        unlock();
        QQuickItem *shown = show(QStringLiteral("ContentView"),
                                 {QStringLiteral("store"), QStringLiteral("authentication"),
                                  QStringLiteral("settings"), QStringLiteral("clipboard"), QStringLiteral("drafts"),
                                  QStringLiteral("fileActions")});
        settle();
        return shown;
    }

    // Lets bindings, loaders and polished layouts catch up.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            if (view)
                window.contentItem()->polish();
        }
        QTest::qWait(0);
    }

    void click(QQuickItem *item)
    {
        ASSERT_TRUE(item);
        ASSERT_TRUE(item->isVisible());
        // Where a row stands is known only once its layout is polished, which a frame does:
        // a row just moved or added would otherwise be clicked where it was.
        if (window.isExposed()) {
            ASSERT_TRUE(QQuickTest::qWaitForPolish(&window));
        }
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
        settle();
    }

    // The list row showing the record of that name (the list's delegates are reused).
    QQuickItem *row(const QString &name)
    {
        auto *list = find(QStringLiteral("licenseList"));
        if (!list)
            return nullptr;
        LicenseListModel *model = store->model();
        for (int position = 0; position < model->rowCount(); ++position) {
            if (model->data(model->index(position), LicenseListModel::DisplayNameRole).toString() != name)
                continue;
            QQuickItem *item = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item), Q_ARG(int, position));
            return item;
        }
        return nullptr;
    }

    QQuickItem *pane() const { return find(QStringLiteral("detailView")); }

    // An item of the detail pane (or of the view when there is none).
    QQuickItem *inPane(const QString &objectName) const
    {
        QQuickItem *root = pane() ? pane() : view;
        return root ? root->findChild<QQuickItem *>(objectName) : nullptr;
    }

    QString textOf(QQuickItem *item) const { return item ? item->property("text").toString() : QStringLiteral("<missing>"); }

    QObject *popup(const QString &objectName) const
    {
        return view ? view->findChild<QObject *>(objectName) : nullptr;
    }
    QQuickItem *inPopup(const QString &popupName, const QString &objectName) const
    {
        QObject *found = popup(popupName);
        return found ? found->findChild<QQuickItem *>(objectName) : nullptr;
    }
};

} // namespace vantorel::fakes
