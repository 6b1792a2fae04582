/*
 * Checks that the app's QML engines only reach addresses on this computer. The first test feeds
 * addresses straight to LocalOnlyNetworkAccessFactory::isLocal. The second builds an engine with
 * setUpQmlEngine and loads an image and a script request aimed at a local WatchedServer. It then
 * requires the request to fail without the server ever seeing it. Since that server listens on the
 * loopback address, which isLocal counts as network, the block depends on the scheme and not on
 * the host.
 */
#include "WatchedServer.h"

#include "app/LocalOnlyNetworkAccess.h"
#include "app/QmlEngineSetup.h"
#include "vault/IconStorage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace vantorel;

namespace {

TEST(LocalOnlyNetworkAccess, OnlyAddressesOnThisComputerAreLocal)
{
    struct Case {
        const char *name;
        QString url;
        bool local;
    };
    const Case cases[] = {
        {"a file", QStringLiteral("file:///home/me/icon.png"), true},
        {"a file on localhost", QStringLiteral("file://localhost/home/me/icon.png"), true},
        {"a resource", QStringLiteral("qrc:/Vantorel/MainWindow.qml"), true},
        {"inline data", QStringLiteral("data:image/png;base64,AAAA"), true},
        {"the web", QStringLiteral("http://127.0.0.1:8765/x.png"), false},
        {"the web, encrypted", QStringLiteral("https://example.com/x.png"), false},
        {"upper-case scheme", QStringLiteral("HTTP://example.com/x.png"), false},
        {"ftp", QStringLiteral("ftp://example.com/x.png"), false},
        {"a file share on another host", QStringLiteral("file://server/share/x.png"), false},
        {"an unknown scheme", QStringLiteral("gopher://example.com/"), false},
        {"no scheme at all", QStringLiteral("//example.com/x.png"), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LocalOnlyNetworkAccessFactory::isLocal(QUrl(c.url)), c.local) << c.name;
}

// Each case ends by itself once the request failed (`settled`), or reaches the server.
TEST(LocalOnlyNetworkAccess, AnEngineOfTheAppFetchesNothingFromTheNetwork)
{
    struct Case {
        const char *name;
        const char *qml;
    };
    const Case cases[] = {
        {"an image", R"(import QtQuick
            Image {
                required property string address
                readonly property bool settled: status === Image.Error || status === Image.Ready
                source: address
            })"},
        {"a request from script", R"(import QtQml
            QtObject {
                required property string address
                property bool settled: false
                Component.onCompleted: {
                    const request = new XMLHttpRequest()
                    request.onreadystatechange = () => { if (request.readyState === XMLHttpRequest.DONE) settled = true }
                    request.open("GET", address)
                    request.send()
                }
            })"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh data folder, server and engine for each case, so nothing carries over from one
        // case to the next.
        QTemporaryDir data;
        IconStorage icons(data.path());
        fakes::WatchedServer server;
        ASSERT_TRUE(server.isListening());
        QQmlEngine engine;
        setUpQmlEngine(engine, icons);
        QQmlComponent component(&engine);
        // The component comes from in-memory data under a qrc URL, so only its address property
        // points at the network.
        component.setData(c.qml, QUrl(QStringLiteral("qrc:/test.qml")));
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties({{QStringLiteral("address"), server.url(QStringLiteral("x.png"))}}));
        ASSERT_TRUE(object) << component.errorString().toStdString();

        // Waits up to ten seconds for either outcome, so a request that hangs fails the test
        // instead of stalling it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return object->property("settled").toBool() || server.wasReached(); }, 10000));
        EXPECT_FALSE(server.wasReached());
        // The request must end by failing. If the wait only timed out, settled would still be
        // false.
        EXPECT_TRUE(object->property("settled").toBool()) << "the request failed";
    }
}

} // namespace
