#pragma once

#include "platform/Pasteboard.h"

namespace vantorel::fakes {

// A clipboard in memory with the change counter of a real one.
class MemoryPasteboard final : public Pasteboard {
public:
    void clear() override { m_text.reset(); ++m_changeCount; ++clearCount; }
    void setString(const QString &text) override { m_text = text; ++m_changeCount; }
    std::optional<QString> string() const override { return m_text; }
    std::int64_t changeCount() const override { return m_changeCount; }
    void clearOwnSelection() override
    {
        if (m_ownsSelection)
            m_selection.reset();
        ++selectionClearCount;
    }
    std::int64_t selectionChangeCount() const override { return m_selectionChangeCount; }

    // Text selected in one of our windows, or in another application's.
    void selectHere(const QString &text) { m_selection = text; m_ownsSelection = true; ++m_selectionChangeCount; }
    void selectElsewhere(const QString &text) { m_selection = text; m_ownsSelection = false; ++m_selectionChangeCount; }
    std::optional<QString> selection() const { return m_selection; }
    int selectionClearCount = 0;

    // Another application takes the clipboard.
    void writeFromElsewhere(const QString &text) { m_text = text; ++m_changeCount; }
    int clearCount = 0;

private:
    std::optional<QString> m_text;
    std::int64_t m_changeCount = 0;
    std::optional<QString> m_selection;
    bool m_ownsSelection = false;
    std::int64_t m_selectionChangeCount = 0;
};

} // namespace vantorel::fakes
