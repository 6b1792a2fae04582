// The clipboard under a real X server: other programs (xclip) read what we copy, and we see
// what they write. While we own a selection, a reader needs our event loop to answer it, so
// every xclip runs asynchronously while the loop spins.
#include "platform/linux/QClipboardPasteboard.h"
#include "platform/linux/QtScheduler.h"
#include "services/SecureClipboard.h"

#include "support/EventLoopWait.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vantorel {
namespace {

struct Reading {
    bool ok = false;
    QByteArray data;
};

// Reads a selection the way another program does.
Reading readSelection(const QString &selection, const QString &target = QString())
{
    QProcess xclip;
    QStringList arguments = {QStringLiteral("-o"), QStringLiteral("-selection"), selection};
    if (!target.isEmpty())
        arguments << QStringLiteral("-t") << target;
    xclip.start(QStringLiteral("xclip"), arguments);
    if (!fakes::waitUntil([&] { return xclip.state() == QProcess::NotRunning; })) {
        xclip.kill();
        xclip.waitForFinished();
        return {};
    }
    return {xclip.exitStatus() == QProcess::NormalExit && xclip.exitCode() == 0, xclip.readAllStandardOutput()};
}

QStringList targets(const QString &selection)
{
    return QString::fromUtf8(readSelection(selection, QStringLiteral("TARGETS")).data)
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

class ClipboardTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const auto &owner : m_foreignOwners) {
            owner->kill();
            owner->waitForFinished();
        }
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
    }

    // Another program takes the selection and holds it until it loses it or the test ends.
    void writeFromElsewhere(const QString &selection, const QByteArray &text)
    {
        auto xclip = std::make_unique<QProcess>();
        // -quiet keeps xclip in the foreground, so it stays ours to stop.
        xclip->start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"), selection,
                                               QStringLiteral("-i")});
        ASSERT_TRUE(xclip->waitForStarted());
        xclip->write(text);
        xclip->closeWriteChannel();
        m_foreignOwners.push_back(std::move(xclip));
    }

    QClipboardPasteboard m_pasteboard;
    std::vector<std::unique_ptr<QProcess>> m_foreignOwners;
};

TEST_F(ClipboardTest, CopyIsReadableByOtherProgramsAndMarkedSecret)
{
    const QString key = QStringLiteral("Schlüssel ✓ ABCD-1234");
    m_pasteboard.setString(key);

    EXPECT_EQ(m_pasteboard.string(), key);
    const Reading text = readSelection(QStringLiteral("clipboard"));
    ASSERT_TRUE(text.ok);
    EXPECT_EQ(QString::fromUtf8(text.data), key);

    const QStringList offered = targets(QStringLiteral("clipboard"));
    EXPECT_TRUE(offered.contains(QStringLiteral("x-kde-passwordManagerHint"))) << offered.join(' ').toStdString();
    EXPECT_TRUE(offered.contains(QStringLiteral("text/plain;charset=utf-8"))) << offered.join(' ').toStdString();
    EXPECT_TRUE(offered.contains(QStringLiteral("UTF8_STRING"))) << offered.join(' ').toStdString();
    EXPECT_EQ(readSelection(QStringLiteral("clipboard"), QStringLiteral("x-kde-passwordManagerHint")).data,
              QByteArray("secret"));
    EXPECT_EQ(QString::fromUtf8(readSelection(QStringLiteral("clipboard"), QStringLiteral("text/plain;charset=utf-8")).data),
              key);
}

TEST_F(ClipboardTest, OwnWritesCountOnceAndLateNoticesDoNotRaiseTheCounter)
{
    m_pasteboard.setString(QStringLiteral("earlier"));
    const std::int64_t before = m_pasteboard.changeCount();
    // The secure clipboard's copy: clear, then write.
    m_pasteboard.clear();
    m_pasteboard.setString(QStringLiteral("abc"));
    const std::int64_t afterCopy = m_pasteboard.changeCount();
    EXPECT_EQ(afterCopy, before + 2);

    // A reader's round trip through the X server delivers every notice our writes caused.
    ASSERT_TRUE(readSelection(QStringLiteral("clipboard")).ok);
    ASSERT_TRUE(readSelection(QStringLiteral("clipboard")).ok);
    EXPECT_EQ(m_pasteboard.changeCount(), afterCopy);

    m_pasteboard.setString(QStringLiteral("xyz"));
    EXPECT_EQ(m_pasteboard.changeCount(), afterCopy + 1);
    ASSERT_TRUE(readSelection(QStringLiteral("clipboard")).ok);
    EXPECT_EQ(m_pasteboard.changeCount(), afterCopy + 1);
}

TEST_F(ClipboardTest, AnotherProgramsWriteRaisesTheCounterEvenWithTheSameText)
{
    m_pasteboard.setString(QStringLiteral("abc"));
    const std::int64_t afterCopy = m_pasteboard.changeCount();

    writeFromElsewhere(QStringLiteral("clipboard"), "abc");
    ASSERT_TRUE(fakes::waitUntil([&] { return m_pasteboard.changeCount() > afterCopy; }));
    EXPECT_EQ(m_pasteboard.string(), QStringLiteral("abc"));

    // A second program replacing the first, with us not involved at all.
    const std::int64_t afterFirst = m_pasteboard.changeCount();
    writeFromElsewhere(QStringLiteral("clipboard"), "def");
    ASSERT_TRUE(fakes::waitUntil([&] { return m_pasteboard.changeCount() > afterFirst; }));
    EXPECT_EQ(m_pasteboard.string(), QStringLiteral("def"));
}

TEST_F(ClipboardTest, ClearEmptiesOwnAndForeignContent)
{
    m_pasteboard.setString(QStringLiteral("abc"));
    m_pasteboard.clear();
    EXPECT_EQ(m_pasteboard.string(), std::nullopt);
    EXPECT_FALSE(readSelection(QStringLiteral("clipboard")).ok);

    const std::int64_t beforeForeign = m_pasteboard.changeCount();
    writeFromElsewhere(QStringLiteral("clipboard"), "theirs");
    ASSERT_TRUE(fakes::waitUntil([&] { return m_pasteboard.changeCount() > beforeForeign; }));
    const std::int64_t beforeClear = m_pasteboard.changeCount();
    m_pasteboard.clear();
    EXPECT_GT(m_pasteboard.changeCount(), beforeClear);
    EXPECT_EQ(m_pasteboard.string(), std::nullopt);
    EXPECT_FALSE(readSelection(QStringLiteral("clipboard")).ok);
    // Losing the selection ends the other program's hold on it.
    EXPECT_TRUE(fakes::waitUntil([&] { return m_foreignOwners.back()->state() == QProcess::NotRunning; }));
}

TEST_F(ClipboardTest, ClearDropsThePrimarySelectionOnlyWhenItIsOurs)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    ASSERT_TRUE(clipboard->supportsSelection());
    clipboard->setText(QStringLiteral("revealed key"), QClipboard::Selection);
    ASSERT_EQ(QString::fromUtf8(readSelection(QStringLiteral("primary")).data), QStringLiteral("revealed key"));
    m_pasteboard.clear();
    EXPECT_FALSE(clipboard->ownsSelection());
    EXPECT_FALSE(readSelection(QStringLiteral("primary")).ok);

    writeFromElsewhere(QStringLiteral("primary"), "their selection");
    ASSERT_TRUE(fakes::waitUntil([] { return readSelection(QStringLiteral("primary")).data == "their selection"; }));
    m_pasteboard.clear();
    EXPECT_EQ(readSelection(QStringLiteral("primary")).data, QByteArray("their selection"));
}

// A revealed key selected with the mouse: the selection is ours to drop when the key is
// hidden and once the clipboard delay runs out, and never another program's.
TEST_F(ClipboardTest, OwnPrimarySelectionIsDroppedNowOrAfterTheDelay)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    ASSERT_TRUE(clipboard->supportsSelection());
    int taken = 0;
    QObject::connect(&m_pasteboard, &QClipboardPasteboard::ownSelectionTaken, [&] { ++taken; });

    clipboard->setText(QStringLiteral("revealed key"), QClipboard::Selection);
    ASSERT_TRUE(fakes::waitUntil([&] { return taken > 0; })) << "our selection is noticed";
    const std::int64_t before = m_pasteboard.selectionChangeCount();
    m_pasteboard.clearOwnSelection();
    EXPECT_FALSE(readSelection(QStringLiteral("primary")).ok) << "dropped when the key is hidden";
    EXPECT_GT(m_pasteboard.selectionChangeCount(), before);

    // After the delay, through the secure clipboard and a real timer.
    QtScheduler scheduler;
    SecureClipboard secure(m_pasteboard, scheduler);
    clipboard->setText(QStringLiteral("revealed key"), QClipboard::Selection);
    ASSERT_TRUE(fakes::waitUntil([&] { return readSelection(QStringLiteral("primary")).data == "revealed key"; }));
    secure.selectionTaken(0.3);
    EXPECT_TRUE(fakes::waitUntil([] { return !readSelection(QStringLiteral("primary")).ok; }))
        << "dropped once the delay ran out";

    writeFromElsewhere(QStringLiteral("primary"), "their selection");
    ASSERT_TRUE(fakes::waitUntil([] { return readSelection(QStringLiteral("primary")).data == "their selection"; }));
    m_pasteboard.clearOwnSelection();
    EXPECT_EQ(readSelection(QStringLiteral("primary")).data, QByteArray("their selection"));
}

} // namespace
} // namespace vantorel
