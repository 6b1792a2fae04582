/*
 * Tests CaretBlinkTimeout, which sets the application's cursor flash time to 0 once no input has
 * come for a while, so the caret stops blinking. It puts the desktop's value back when input
 * arrives again or when it is destroyed. Time runs on a ManualScheduler, and each parameterized
 * case replays a list of steps: waits advance that clock, and inputs are sent as real Qt events to
 * a bare QObject. Two further tests check what destruction leaves behind and that a resting caret
 * is really drawn in a QML TextInput.
 */
#include "app/CaretBlinkTimeout.h"

#include "support/ManualScheduler.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <variant>
#include <vector>

using namespace vantorel;

namespace {

// Any value other than 0 would do: the checks only tell it apart from the 0 of a resting caret.
constexpr int desktopFlashTime = 1060;

// What happens next: seconds pass, or an event reaches an object of the application.
struct Wait {
    // Seconds on the manual scheduler's clock; fractions probe the edge just before the timeout.
    double seconds;
};
// key, click, focus and inputMethod wake a resting caret; mouseMove and keyRelease neither wake it
// nor put off the rest.
enum class Input { key, click, focus, inputMethod, mouseMove, keyRelease };
using Step = std::variant<Wait, Input>;

// One parameter row: its name, its steps in order, and whether the caret should rest after the
// last step.
struct Case {
    const char *name;
    std::vector<Step> steps;
    bool resting;
};

// Lets googletest print a failing row by its name instead of its raw bytes.
void PrintTo(const Case &row, std::ostream *out)
{
    *out << row.name;
}

// The application's flash time set as a desktop's, given back afterwards; time on a manual clock.
class CaretFixture : public ::testing::Test {
protected:
    // Saves the real flash time and sets the desktop value before any CaretBlinkTimeout is built,
    // so every test starts from a known value. TearDown gives the saved value back even after a
    // failed check.
    void SetUp() override
    {
        m_savedFlashTime = hints().cursorFlashTime();
        hints().setCursorFlashTime(desktopFlashTime);
    }
    void TearDown() override { hints().setCursorFlashTime(m_savedFlashTime); }

    static QStyleHints &hints() { return *QGuiApplication::styleHints(); }

    // Waits scheduled by the code under test run only when a test advances this clock.
    fakes::ManualScheduler scheduler;

private:
    int m_savedFlashTime = 0;
};

class CaretBlinkTimeoutTest : public CaretFixture, public ::testing::WithParamInterface<Case> {
protected:
    // Builds each input as an event on the stack and sends it synchronously to target, so the
    // timeout sees it before send returns. Mouse events all sit at (5, 5), and the key is always
    // an "a".
    void send(Input input)
    {
        const QPointF point(5, 5);
        switch (input) {
        case Input::key: {
            QKeyEvent event(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QCoreApplication::sendEvent(&target, &event);
            break;
        }
        case Input::keyRelease: {
            QKeyEvent event(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
            QCoreApplication::sendEvent(&target, &event);
            break;
        }
        case Input::click: {
            QMouseEvent event(QEvent::MouseButtonPress, point, point, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&target, &event);
            break;
        }
        case Input::mouseMove: {
            QMouseEvent event(QEvent::MouseMove, point, point, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&target, &event);
            break;
        }
        case Input::focus: {
            QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
            QCoreApplication::sendEvent(&target, &event);
            break;
        }
        // A preedit text of "e" with no attributes.
        case Input::inputMethod: {
            QInputMethodEvent event(QStringLiteral("e"), {});
            QCoreApplication::sendEvent(&target, &event);
            break;
        }
        }
    }

    QObject target;
};

TEST_P(CaretBlinkTimeoutTest, BlinksUntilTenSecondsPassWithoutInput)
{
    const Case &row = GetParam();
    // Built after SetUp, so it starts from the desktop flash time; the steps are then replayed in
    // order.
    CaretBlinkTimeout timeout(scheduler, hints());
    for (const Step &step : row.steps) {
        if (const auto *wait = std::get_if<Wait>(&step))
            scheduler.advance(wait->seconds);
        else
            send(std::get<Input>(step));
    }
    EXPECT_EQ(timeout.isResting(), row.resting);
    // Resting is a flash time of 0: Qt's text fields then draw the caret steadily, shown.
    EXPECT_EQ(hints().cursorFlashTime(), row.resting ? 0 : desktopFlashTime);
}

// Waits add up. 8 s, a key, then 9.999 s still blinks, because the key restarted the 10 s wait. 5
// s, a mouse move, then 5 s rests, because the move did not restart it. Each test is named after
// its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, CaretBlinkTimeoutTest,
    ::testing::Values(
        Case{"BlinksAtFirst", {}, false},
        Case{"BlinksJustBeforeTheTimeout", {Wait{9.999}}, false},
        Case{"RestsAtTheTimeout", {Wait{10}}, true},
        Case{"StillRestsLongAfter", {Wait{10}, Wait{3600}}, true},
        Case{"AKeyStartsTheWaitAgain", {Wait{8}, Input::key, Wait{9.999}}, false},
        Case{"AKeyStartsAFullWait", {Wait{8}, Input::key, Wait{10}}, true},
        Case{"AKeyWakesTheRestingCaret", {Wait{10}, Input::key}, false},
        Case{"AClickWakesTheRestingCaret", {Wait{10}, Input::click}, false},
        Case{"AFocusChangeWakesTheRestingCaret", {Wait{10}, Input::focus}, false},
        Case{"TypingThroughAnInputMethodWakesTheRestingCaret", {Wait{10}, Input::inputMethod}, false},
        Case{"AWokenCaretRestsAgain", {Wait{10}, Input::focus, Wait{10}}, true},
        Case{"AFocusChangeStartsTheWaitAgain", {Wait{5}, Input::focus, Wait{9}}, false},
        Case{"AMovingPointerLeavesItResting", {Wait{10}, Input::mouseMove}, true},
        Case{"AReleasedKeyLeavesItResting", {Wait{10}, Input::keyRelease}, true},
        Case{"AMovingPointerDoesNotPostponeTheRest", {Wait{5}, Input::mouseMove, Wait{5}}, true}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

using CaretBlinkTimeoutLifetimeTest = CaretFixture;

TEST_F(CaretBlinkTimeoutLifetimeTest, GivesTheDesktopsFlashTimeBackWhenDestroyed)
{
    {
        CaretBlinkTimeout timeout(scheduler, hints());
        // Advancing by the class's own blinkSeconds makes the caret rest before the timeout goes
        // out of scope.
        scheduler.advance(CaretBlinkTimeout::blinkSeconds);
        ASSERT_TRUE(timeout.isResting());
    }
    // Destruction must restore the desktop flash time and cancel its own wait, leaving the
    // scheduler empty.
    EXPECT_EQ(hints().cursorFlashTime(), desktopFlashTime);
    EXPECT_EQ(scheduler.pendingCount(), 0) << "no wait outlives it";
}

// The caret of a focused field in a shown window is drawn once it rests, not left in the
// hidden half of a blink.
using CaretBlinkTimeoutViewTest = CaretFixture;

TEST_F(CaretBlinkTimeoutViewTest, TheRestingCaretIsShown)
{
    // The timeout exists before the window. The QML builds a visible 120 by 40 white window
    // holding a focused black TextInput whose caret is shown.
    CaretBlinkTimeout timeout(scheduler, hints());

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Window {
            width: 120; height: 40; color: "white"; visible: true
            TextInput { objectName: "field"; x: 10; y: 10; width: 100; height: 20; color: "black"; focus: true; cursorVisible: true }
        })",
                      QUrl());
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto *window = qobject_cast<QQuickWindow *>(root.get());
    ASSERT_TRUE(window);
    auto *field = window->findChild<QQuickItem *>(QStringLiteral("field"));
    ASSERT_TRUE(field);
    // The field gets active focus, then the clock runs on to the rest.
    field->forceActiveFocus();
    scheduler.advance(CaretBlinkTimeout::blinkSeconds);
    ASSERT_TRUE(timeout.isResting());

    // The grab shows what is drawn now; in an empty field only the caret can leave dark pixels.
    const QImage image = window->grabWindow();
    ASSERT_FALSE(image.isNull());
    // Maps the field's cursorRectangle into window coordinates. The loop then scans one row
    // through its middle, 2 pixels beyond either side, counting pixels whose qGray is below 128.
    const QRectF caret = field->mapRectToScene(field->property("cursorRectangle").toRectF());
    int inked = 0;
    for (int x = int(caret.left()) - 2; x <= int(caret.right()) + 2; ++x)
        inked += qGray(image.pixel(x, int(caret.center().y()))) < 128 ? 1 : 0;
    EXPECT_GT(inked, 0) << "no caret drawn in the empty field";
}

} // namespace
