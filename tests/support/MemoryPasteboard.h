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

    // Another application takes the clipboard.
    void writeFromElsewhere(const QString &text) { m_text = text; ++m_changeCount; }
    int clearCount = 0;

private:
    std::optional<QString> m_text;
    std::int64_t m_changeCount = 0;
};

} // namespace vantorel::fakes
