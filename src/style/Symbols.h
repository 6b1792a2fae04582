#pragma once

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace vantorel {

// The one table from the symbol names the views use ("key.fill", "lock.shield.fill", ...)
// to glyphs of the Material Icons font.
class Symbols : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)

public:
    explicit Symbols(QObject *parent = nullptr);

    static QString fontFamily() { return QStringLiteral("Material Icons"); }
    static std::optional<char16_t> codepoint(const QString &name);
    static QStringList names();

    // The glyph as text; a name without a mapping gives a visible question mark.
    Q_INVOKABLE QString glyph(const QString &name) const;
};

} // namespace vantorel
