#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace vantorel {

// The texts of the column mapping dialog, which shows a file's columns as they came: a
// header as written, "(no header)" where the file leaves it blank, and each preview cell on
// one line however many lines it holds.
class ColumnMappingText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static inline const QString noHeaderText = QStringLiteral("(no header)");

    explicit ColumnMappingText(QObject *parent = nullptr);

    Q_INVOKABLE static QString headerTitle(const QString &header);
    // A preview cell; "" for a cell the row does not have.
    Q_INVOKABLE static QString previewCell(const QVariant &cell);
    // What a screen reader says for a column's picker.
    Q_INVOKABLE static QString pickerName(const QString &header);
};

} // namespace vantorel
