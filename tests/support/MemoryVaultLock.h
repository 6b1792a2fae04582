#pragma once

#include "platform/VaultLock.h"

namespace vantorel::fakes {

// The vault lock of one machine, shared by stores that stand for separate processes. Tests
// run those processes' work one task at a time, so the lock itself never waits.
class MemoryVaultLock final : public VaultLock {
public:
    std::unique_ptr<Guard> acquire() override { return std::make_unique<Guard>(); }
    QByteArray revision() override { return m_revision; }
    QByteArray markWritten() override
    {
        m_revision = QByteArray::number(++m_writes);
        return m_revision;
    }
    int writes() const { return m_writes; }

private:
    QByteArray m_revision;
    int m_writes = 0;
};

} // namespace vantorel::fakes
