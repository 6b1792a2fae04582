#pragma once

#include <QCoreApplication>
#include <QString>

#include <cstdint>

namespace vantorel {

// Why the secure item store failed, with the text the vault shows.
class KeychainError {
public:
    enum class Kind { UnexpectedStatus, InvalidData, StoredItemMissing };

    // detail: the system's own words for the failure, where the store has them.
    static KeychainError unexpectedStatus(std::int32_t status, QString detail = {})
    {
        return KeychainError(Kind::UnexpectedStatus, status, std::move(detail));
    }
    static KeychainError invalidData() { return KeychainError(Kind::InvalidData, 0, {}); }
    // The store does not answer with an item known to have been stored (busy, locked or
    // being rewritten by another program).
    static KeychainError storedItemMissing() { return KeychainError(Kind::StoredItemMissing, 0, {}); }

    Kind kind() const { return m_kind; }
    std::int32_t status() const { return m_status; }
    QString description() const;

    bool operator==(const KeychainError &) const = default;

private:
    KeychainError(Kind kind, std::int32_t status, QString detail)
        : m_kind(kind), m_status(status), m_detail(std::move(detail))
    {
    }

    Kind m_kind;
    std::int32_t m_status;
    QString m_detail;
};

inline QString KeychainError::description() const
{
    if (m_kind == Kind::InvalidData)
        return QCoreApplication::translate("KeychainError", "Could not decode the saved license key.");
    if (m_kind == Kind::StoredItemMissing)
        return QCoreApplication::translate("KeychainError", "The keyring did not give back the vault stored before; nothing was changed. "
                              "Try again in a moment.");
    // The status sentence stays as it is; the system's words follow it.
    const QString status = QCoreApplication::translate("KeychainError", "The keyring returned status %1.").arg(m_status);
    return m_detail.isEmpty() ? status : status + QLatin1Char(' ') + m_detail + QLatin1Char('.');
}

} // namespace vantorel
