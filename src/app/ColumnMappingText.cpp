/*
 * Turns the column mapping dialog's raw headers and cells into display text through
 * ViewPresentation: each on one line, and a blank header shown as the no-header text.
 */
#include "ColumnMappingText.h"

#include "ViewPresentation.h"

namespace vantorel {

ColumnMappingText::ColumnMappingText(QObject *parent) : QObject(parent) {}

QString ColumnMappingText::headerTitle(const QString &header)
{
    const QString title = ViewPresentation::oneLine(header);
    // A header that is empty once put on one line, such as one made only of line breaks, gets the
    // no-header text.
    return title.isEmpty() ? noHeaderText : title;
}

QString ColumnMappingText::previewCell(const QVariant &cell)
{
    return ViewPresentation::oneLine(cell.toString());
}

QString ColumnMappingText::pickerName(const QString &header)
{
    return ViewPresentation::accessibleName(tr("Field of column"), header);
}

} // namespace vantorel
