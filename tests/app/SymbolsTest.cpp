#include "QmlSources.h"

#include "app/QmlEngineSetup.h"
#include "style/Symbols.h"
#include "vault/IconStorage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QFont>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace vantorel;

namespace {

// Every symbol name a view passes (through a property named `symbol`) has a glyph: a
// missing mapping is a failure here, never a blank square on screen.
TEST(Symbols, EveryNameTheViewsUseHasAGlyph)
{
    const QRegularExpression symbolLine(QStringLiteral(R"re(\bsymbol\s*:\s*(.*))re"));
    const QRegularExpression quoted(QStringLiteral(R"re("([a-z]+(?:\.[a-z]+)*)")re"));
    int checked = 0;
    for (const fakes::QmlSource &source : fakes::qmlSources()) {
        for (int number = 0; number < source.lines.size(); ++number) {
            const auto line = symbolLine.match(source.lines[number]);
            if (!line.hasMatch())
                continue;
            for (auto names = quoted.globalMatch(line.captured(1)); names.hasNext();) {
                const QString name = names.next().captured(1);
                EXPECT_TRUE(Symbols::codepoint(name).has_value())
                    << source.path.toStdString() << ":" << number + 1 << " uses \"" << name.toStdString() << "\"";
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(Symbols, UnknownNamesAreVisible)
{
    Symbols symbols;
    EXPECT_EQ(symbols.glyph(QStringLiteral("no.such.symbol")), QStringLiteral("?"));
    EXPECT_EQ(symbols.glyph(QStringLiteral("key.fill")).size(), 1);
}

// The style's symbol piece draws through the table from QML: the view a user sees has the
// glyph in the icon font, not an empty text.
TEST(Symbols, TheSymbolPieceDrawsTheTablesGlyphInTheIconFont)
{
    QTemporaryDir data;
    IconStorage icons(data.path());
    QQmlEngine engine;
    setUpQmlEngine(engine, icons);
    QQmlComponent component(&engine);
    component.setData("import Vantorel.Style\nSymbolIcon { symbol: \"key.fill\" }", QUrl(QStringLiteral("qrc:/test.qml")));
    std::unique_ptr<QObject> icon(component.create());
    ASSERT_TRUE(icon) << component.errorString().toStdString();
    EXPECT_EQ(icon->property("text").toString(), Symbols().glyph(QStringLiteral("key.fill")));
    EXPECT_EQ(icon->property("font").value<QFont>().family(), Symbols::fontFamily());
}

} // namespace
