/*
 * Tests WindowKeys, made as a child of a window that is never shown, by sending key presses either
 * to that window or to a KeyLog control inside it. It records what comes out: each F10 press as
 * its modifiers, each slot key as its slot number, and each key that reaches the control in the
 * control's `seen` list. Most tests check the signals and the control together, so a key
 * WindowKeys handles must not also arrive at the control.
 */
#include "window/WindowKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A control that keeps the keys that reach it.
class KeyLog : public QWidget {
public:
    using QWidget::QWidget;
    QList<int> seen;

protected:
    void keyPressEvent(QKeyEvent* event) override { seen << event->key(); }
};

// A window that is never shown, a control in it, and what its keys came to.
class WindowKeysTest : public testing::Test {
protected:
    WindowKeysTest()
    {
        // `f10` keeps the modifiers of each F10 press in order, and `started` keeps each slot
        // number in order, so tests can compare whole sequences.
        QObject::connect(keys, &WindowKeys::f10Pressed, [this](Qt::KeyboardModifiers m) { f10 << m; });
        QObject::connect(keys, &WindowKeys::slotKeyPressed, [this](int slot) { started.push_back(slot); });
    }

    static void press(QWidget* receiver, int key, Qt::KeyboardModifiers modifiers = {}, bool autoRepeat = false)
    {
        // The event carries no text; `autoRepeat` lets a test send the repeat of a held key.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        // sendEvent delivers the event before it returns, so the signals and `seen` are already
        // filled when press() returns, with no event loop running.
        QApplication::sendEvent(receiver, &event);
    }

    QWidget window;
    WindowKeys* keys = new WindowKeys(&window);
    KeyLog* edit = new KeyLog(&window);
    QList<Qt::KeyboardModifiers> f10;
    std::vector<int> started;
};

// F10 is handled with no modifiers or with any mix of them, whether it is sent to the control or
// to the window itself, and its modifiers are passed on unchanged.
TEST_F(WindowKeysTest, F10WithAnyModifiersIsTheWindowsFromAnyOfItsWidgets)
{
    press(edit, Qt::Key_F10);
    press(edit, Qt::Key_F10, Qt::ShiftModifier | Qt::ControlModifier);
    press(&window, Qt::Key_F10, Qt::AltModifier);
    EXPECT_EQ(f10, (QList<Qt::KeyboardModifiers>{{}, Qt::ShiftModifier | Qt::ControlModifier, Qt::AltModifier}));
    EXPECT_TRUE(edit->seen.isEmpty()) << "handled once, before the control";
}

TEST_F(WindowKeysTest, FunctionKeysStartTheirSlotsOncePerPress)
{
    press(edit, Qt::Key_F1);
    press(edit, Qt::Key_F3, Qt::ShiftModifier);
    // Shift adds eight: F1 starts 1, Shift+F3 starts 3 + 8 = 11, and Shift+F8 starts 16 even with
    // the keypad modifier set.
    press(&window, Qt::Key_F8, Qt::ShiftModifier | Qt::KeypadModifier);
    // A held F2 repeating starts nothing, yet it still never reaches the control.
    press(edit, Qt::Key_F2, {}, true);
    EXPECT_EQ(started, (std::vector<int>{1, 11, 16}));
    EXPECT_TRUE(edit->seen.isEmpty()) << "a repeat is swallowed too";
}

// A different window's keys are left alone even when they are F10 or F1, and F9, Ctrl+F1 and plain
// letters reach the control.
TEST_F(WindowKeysTest, OtherKeysAndOtherWindowsKeysPassOn)
{
    QWidget other;
    auto* elsewhere = new KeyLog(&other);
    press(elsewhere, Qt::Key_F10);
    press(elsewhere, Qt::Key_F1);
    press(edit, Qt::Key_F9);
    press(edit, Qt::Key_F1, Qt::ControlModifier);
    press(edit, Qt::Key_A);
    EXPECT_TRUE(f10.isEmpty());
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(elsewhere->seen, (QList<int>{Qt::Key_F10, Qt::Key_F1}));
    EXPECT_EQ(edit->seen, (QList<int>{Qt::Key_F9, Qt::Key_F1, Qt::Key_A}));
}

TEST_F(WindowKeysTest, AKeyTakenFirstGoesNoFurtherOthersGoOnToF10AndTheSlots)
{
    QList<int> asked;
    // The hook is asked about every key before anything else; returning true takes the key, so
    // neither the F10 signal nor the control sees it.
    keys->handleFirst([&](const QKeyEvent& key) {
        asked << key.key();
        return key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier;
    });
    press(edit, Qt::Key_F10, Qt::ShiftModifier);
    press(edit, Qt::Key_F10);
    press(edit, Qt::Key_F2);
    EXPECT_EQ(asked, (QList<int>{Qt::Key_F10, Qt::Key_F10, Qt::Key_F2}));
    EXPECT_EQ(f10, (QList<Qt::KeyboardModifiers>{{}})) << "Shift+F10 was taken first";
    EXPECT_EQ(started, (std::vector<int>{2}));
    EXPECT_TRUE(edit->seen.isEmpty());
}

} // namespace
