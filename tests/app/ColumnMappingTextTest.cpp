/*
 * Checks ColumnMappingText's one-line texts for mapping columns to fields: a column's header
 * title, a preview of one of its cells, and the name given to the picker that sets its field. Each
 * of them turns line breaks into spaces, so a header or cell fits on one line.
 */
#include "app/ColumnMappingText.h"

#include <gtest/gtest.h>

using namespace vantorel;

namespace {

TEST(ColumnMappingText, HeadersAsWrittenOrNoHeader)
{
    struct Case {
        const char *name;
        QString header;
        QString expected;
    };
    // A null or all-whitespace header reads "(no header)", while a header that literally says "no
    // header" is kept as written.
    const Case cases[] = {
        {"a header", QStringLiteral("Serial"), QStringLiteral("Serial")},
        {"no header", QString(), QStringLiteral("(no header)")},
        {"a blank header", QStringLiteral("  \t"), QStringLiteral("(no header)")},
        {"a header over two lines", QStringLiteral("Seat\ncount"), QStringLiteral("Seat count")},
        {"the words \"no header\" are a header", QStringLiteral("no header"), QStringLiteral("no header")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ColumnMappingText::headerTitle(c.header), c.expected) << c.name;
}

TEST(ColumnMappingText, PreviewCellsOnOneLine)
{
    struct Case {
        const char *name;
        QVariant cell;
        QString expected;
    };
    // Runs of whitespace and control characters each become a single space. A missing cell, a null
    // QVariant, previews as an empty string, and a number shows as its text.
    const Case cases[] = {
        {"plain text", QStringLiteral("Acme Pro"), QStringLiteral("Acme Pro")},
        {"line breaks", QStringLiteral("first\r\nsecond\nthird"), QStringLiteral("first second third")},
        {"tabs and runs of spaces", QStringLiteral("a\t\t b    c"), QStringLiteral("a b c")},
        {"control characters", QStringLiteral("key\x01\x1b-42"), QStringLiteral("key -42")},
        {"a cell the row does not have", QVariant(), QString()},
        {"a number", QVariant(3), QStringLiteral("3")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ColumnMappingText::previewCell(c.cell), c.expected) << c.name;
}

TEST(ColumnMappingText, PickerNames)
{
    EXPECT_EQ(ColumnMappingText::pickerName(QStringLiteral("Serial")), QStringLiteral("Field of column Serial"));
    EXPECT_EQ(ColumnMappingText::pickerName(QStringLiteral("Seat\ncount")), QStringLiteral("Field of column Seat count"));
    // With no header the name stops at "Field of column", with no "(no header)" placeholder.
    EXPECT_EQ(ColumnMappingText::pickerName(QString()), QStringLiteral("Field of column"));
}

} // namespace
