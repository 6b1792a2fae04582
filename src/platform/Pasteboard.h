#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace vantorel {

// The general clipboard as the secure clipboard sees it.
class Pasteboard {
public:
    virtual ~Pasteboard() = default;

    virtual void clear() = 0;
    // Puts a secret text on the clipboard, marked so clipboard histories skip it.
    virtual void setString(const QString &text) = 0;
    virtual std::optional<QString> string() const = 0;
    // Rises each time the clipboard's owner or content changes, our own writes included.
    virtual std::int64_t changeCount() const = 0;

    // The primary selection (X11), where text selected with the mouse goes, such as a
    // revealed key. Cleared only while it holds what this application selected.
    virtual void clearOwnSelection() = 0;
    // Rises each time the primary selection changes, by us or anyone else.
    virtual std::int64_t selectionChangeCount() const = 0;
};

} // namespace vantorel
