#pragma once

#include <QByteArray>

#include <cstddef>

namespace vantorel::SubstringSearch {

// Where the query first occurs in the text, or null. Looks for the query's first and last
// bytes sixteen places at a time and compares only where both are in place, which stays
// fast for the short, common queries of a first keystroke, where memmem is slowest.
// The query must not be empty.
const char *find(const char *text, std::size_t length, const QByteArray &query);

} // namespace vantorel::SubstringSearch
