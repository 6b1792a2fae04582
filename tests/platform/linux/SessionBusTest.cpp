/*
 * Checks how SessionBus decides whether a session bus can be reached. Each case builds a private
 * runtime folder and places a bound Unix socket, a plain file or nothing at its "bus" entry. It
 * then sets DBUS_SESSION_BUS_ADDRESS and XDG_RUNTIME_DIR through ScopedEnvironment objects that
 * live for the test body. A second test checks that preventAutolaunch writes the refusing address
 * only when no address is set.
 */
#include "platform/linux/SessionBus.h"

#include "support/ScopedEnvironment.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>

namespace vantorel {
namespace {

using fakes::ScopedEnvironment;

// What the runtime folder holds at "bus".
enum class RuntimeBus { Nothing, Socket, RegularFile };

// One table row: std::nullopt for address means the variable is not set, which is kept apart from
// the empty QByteArray used by EmptyAddressAndSocket.
struct BusCase {
    const char *name;
    std::optional<QByteArray> address;
    RuntimeBus runtimeBus;
    bool configured;
};

// Lets gtest print the row name in failure messages instead of the raw bytes of the struct.
void PrintTo(const BusCase &row, std::ostream *out)
{
    *out << row.name;
}

// An explicit address counts even without a socket, and the refusing address wins over a real
// socket. With no address or an empty one, only a socket at XDG_RUNTIME_DIR/bus counts, so a
// regular file there does not.
const BusCase busCases[] = {
    {"AddressSet", QByteArray("unix:path=/run/user/1000/bus"), RuntimeBus::Nothing, true},
    {"RefusingAddress", SessionBus::refusingAddress, RuntimeBus::Socket, false},
    {"PerUserSocket", std::nullopt, RuntimeBus::Socket, true},
    {"EmptyAddressAndSocket", QByteArray(), RuntimeBus::Socket, true},
    {"Nothing", std::nullopt, RuntimeBus::Nothing, false},
    {"FileThatIsNoSocket", std::nullopt, RuntimeBus::RegularFile, false},
};

class SessionBusTest : public ::testing::TestWithParam<BusCase> {};

TEST_P(SessionBusTest, IsConfiguredOnlyWhereABusRuns)
{
    const BusCase &row = GetParam();
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray busPath = QFile::encodeName(runtime.filePath(QStringLiteral("bus")));
    int listener = -1;
    if (row.runtimeBus == RuntimeBus::Socket) {
        // The socket is bound but never listened on; binding alone creates the socket node, and
        // that is enough for the "configured" rows.
        listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Strictly less, so the zero-initialised sun_path keeps a terminating zero after the
        // copied bytes.
        ASSERT_LT(std::size_t(busPath.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, busPath.constData(), std::size_t(busPath.size()));
        ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    } else if (row.runtimeBus == RuntimeBus::RegularFile) {
        QFile file(QString::fromLocal8Bit(busPath));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const ScopedEnvironment address("DBUS_SESSION_BUS_ADDRESS", row.address);
    const ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

    // When the bus is not configured, connection() must also come back unconnected.
    EXPECT_EQ(SessionBus::isConfigured(), row.configured);
    if (!row.configured) {
        EXPECT_FALSE(SessionBus::connection().isConnected());
    }
    // Closing releases the descriptor; the socket node itself goes away with the temporary folder.
    if (listener >= 0)
        ::close(listener);
}

// Uses each row name as the test suffix, for example
// Bus/SessionBusTest.IsConfiguredOnlyWhereABusRuns/PerUserSocket.
INSTANTIATE_TEST_SUITE_P(Bus, SessionBusTest, ::testing::ValuesIn(busCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The runtime folder stays empty, so no socket exists. An address that is already set is left
// untouched, and an unset one is replaced by the refusing address, which isConfigured then
// rejects.
TEST(SessionBusPreventAutolaunchTest, SetsTheRefusingAddressOnlyWithoutABus)
{
    QTemporaryDir runtime;
    const ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    {
        const ScopedEnvironment address("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=/tmp/some-bus"));
        SessionBus::preventAutolaunch();
        EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("unix:path=/tmp/some-bus"));
    }
    {
        const ScopedEnvironment address("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
        SessionBus::preventAutolaunch();
        EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), SessionBus::refusingAddress);
        EXPECT_FALSE(SessionBus::isConfigured());
    }
}

} // namespace
} // namespace vantorel
