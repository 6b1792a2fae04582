#pragma once

#include <QString>
#include <QStringView>

namespace vantorel::TerminalText {

// A record's text or a user's argument as plain output shows it: a character that would act
// on the terminal, break the tab-separated line or reorder what follows it is written as an
// escape, so what is printed is inert and still says exactly what is stored:
//   \\ for a backslash;
//   \a \b \t \n \v \f \r \e for BEL, BS, TAB, LF, VT, FF, CR and ESC;
//   \x00 to \x1f and \x7f for the other C0 controls and DEL;
//   \u{80} to \u{9f} for the C1 controls, and \u{hex} likewise for the bidirectional marks,
//   embeddings, overrides and isolates (U+061C, U+200E, U+200F, U+202A to U+202E, U+2066 to
//   U+2069), the line and paragraph separators (U+2028, U+2029) and a lone surrogate.
// Every other character, letters of any script included, stays as it is.
QString escaped(QStringView text);

} // namespace vantorel::TerminalText
