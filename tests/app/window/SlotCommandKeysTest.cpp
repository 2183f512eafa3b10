/*
 * Checks SlotCommandKeys::commandFor against a table of key rows, one parameterised gtest case per
 * row. Each KeyRow holds the inputs and the Command expected, and a lambda turns its description
 * into the case's name.
 */
#include "window/SlotCommandKeys.h"

#include <gtest/gtest.h>

namespace {

using SlotCommandKeys::Command;

// inRow says the focused box is in a slot's row. boxUndoes is passed as both of the last two
// arguments, and every row that sets it expects Ctrl+Z or Ctrl+Y to give None.
struct KeyRow {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool inRow;
    bool boxUndoes;
    Command expected;
};

// gtest finds this through argument lookup, so a failing case prints its description rather than
// the row's bytes.
void PrintTo(const KeyRow& row, std::ostream* os)
{
    *os << row.name;
}

class SlotCommandKeysTest : public testing::TestWithParam<KeyRow> {};

TEST_P(SlotCommandKeysTest, MeanWhatTheyMeanForTheFocusedBox)
{
    const KeyRow& row = GetParam();
    EXPECT_EQ(SlotCommandKeys::commandFor(row.key, row.modifiers, row.inRow, row.boxUndoes, row.boxUndoes),
              row.expected);
}

constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kAlt = Qt::AltModifier;

// Per the table, Alt+Up or Alt+Down moves only in a row, and the keypad modifier does not stop it.
// Shift+F10 gives Menu, while the Menu key and F10 alone give None, and Ctrl+Alt+Z matches
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, SlotCommandKeysTest,
    testing::Values(KeyRow{"menu key, left to the context menu event", Qt::Key_Menu, {}, true, false, Command::None},
                    KeyRow{"shift F10", Qt::Key_F10, kShift, false, false, Command::Menu},
                    KeyRow{"F10 alone still expands", Qt::Key_F10, {}, false, false, Command::None},
                    KeyRow{"alt up in a row", Qt::Key_Up, kAlt, true, false, Command::MoveUp},
                    KeyRow{"alt down on the keypad in a row", Qt::Key_Down, kAlt | Qt::KeypadModifier, true, false,
                           Command::MoveDown},
                    KeyRow{"alt down outside the rows", Qt::Key_Down, kAlt, false, false, Command::None},
                    KeyRow{"plain down in a row", Qt::Key_Down, {}, true, false, Command::None},
                    KeyRow{"ctrl Z", Qt::Key_Z, kCtrl, true, false, Command::Undo},
                    KeyRow{"ctrl Z with typing to undo", Qt::Key_Z, kCtrl, true, true, Command::None},
                    KeyRow{"ctrl shift Z", Qt::Key_Z, kCtrl | kShift, false, false, Command::Redo},
                    KeyRow{"ctrl Y", Qt::Key_Y, kCtrl, false, false, Command::Redo},
                    KeyRow{"ctrl Y with typing to redo", Qt::Key_Y, kCtrl, true, true, Command::None},
                    KeyRow{"ctrl alt Z", Qt::Key_Z, kCtrl | kAlt, false, false, Command::None}),
    [](const testing::TestParamInfo<KeyRow>& info) {
        std::string name = info.param.name;
        // gtest accepts only letters, digits and underscores in a case name, so each other
        // character becomes '_'. The cast keeps isalnum from seeing a negative char.
        for (char& c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

} // namespace
