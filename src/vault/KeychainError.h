#pragma once

#include <QString>

#include <cstdint>

namespace vantorel {

// Why the secure item store failed, with the text the vault shows.
class KeychainError {
public:
    enum class Kind { UnexpectedStatus, InvalidData };

    static KeychainError unexpectedStatus(std::int32_t status) { return KeychainError(Kind::UnexpectedStatus, status); }
    static KeychainError invalidData() { return KeychainError(Kind::InvalidData, 0); }

    Kind kind() const { return m_kind; }
    std::int32_t status() const { return m_status; }
    QString description() const;

    bool operator==(const KeychainError &) const = default;

private:
    KeychainError(Kind kind, std::int32_t status) : m_kind(kind), m_status(status) {}

    Kind m_kind;
    std::int32_t m_status;
};

inline QString KeychainError::description() const
{
    if (m_kind == Kind::InvalidData)
        return QStringLiteral("Could not decode the saved license key.");
    return QStringLiteral("The keyring returned status %1.").arg(m_status);
}

} // namespace vantorel
