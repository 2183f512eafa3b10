/*
 * Checks the tooltip texts that SlotHints builds for slot and preset buttons. A slot's hint gives
 * the function key that starts it and the program and folder its edits hold at the moment of
 * asking. An empty slot's hint points to "Configure", and a preset's hint names its tool. Building
 * a hint must send nothing to the FakeShell.
 */
#include "window/SlotHints.h"

#include "UnshownRows.h"
#include "support/FakeShell.h"

#include <gtest/gtest.h>

namespace {

// The rows, the Configure page and the slot store come from UnshownRows; hints reads the rows
// passed to each call rather than a copy of them.
class SlotHintsTest : public testing::Test, protected UnshownRows {
protected:
    FakeShell shell;
    SlotHints hints{shell};
};

TEST_F(SlotHintsTest, ASlotsHintNamesItsKeyAndWhatTheShellWouldRunNow)
{
    rows.setText(3, SlotField::Executable, QStringLiteral("prog-3"));
    rows.setText(3, SlotField::Folder, QStringLiteral("/slot/3"));
    rows.setText(11, SlotField::Executable, QStringLiteral("xmessage -center \"hi there\""));
    EXPECT_EQ(hints.forSlot(3, rows), QStringLiteral("F3: runs prog-3 in /slot/3"));
    // Slot 11 is the third of the second eight, so its key is Shift+F3 (11 - 8 = 3). Its folder
    // was never set, so the text ends at "in ".
    EXPECT_EQ(hints.forSlot(11, rows), QStringLiteral("Shift+F3: runs xmessage -center \"hi there\" in "));
    rows.setText(3, SlotField::Executable, QStringLiteral("prog-33"));
    EXPECT_EQ(hints.forSlot(3, rows), QStringLiteral("F3: runs prog-33 in /slot/3")) << "worked out anew";
    EXPECT_TRUE(shell.requests.isEmpty()) << "a hint starts nothing";
}

TEST_F(SlotHintsTest, AnEmptySlotsHintLeadsToConfigure)
{
    // A program of blanks only still counts as empty; slot 16 maps to Shift+F8 (16 - 8).
    rows.setText(16, SlotField::Executable, QStringLiteral("   "));
    EXPECT_EQ(hints.forSlot(16, rows), QStringLiteral("Shift+F8: an empty slot: click to fill it in on \"Configure\""));
}

TEST_F(SlotHintsTest, APresetsHintNamesItsWindowsToolAndWhatStandsInForItInNoFolder)
{
    // Presets pass no folder at all, which the hint spells "no folder" rather than an empty path.
    EXPECT_EQ(hints.forPreset(1), QStringLiteral("notepad.exe here: runs notepad.exe in no folder"));
    EXPECT_EQ(hints.forPreset(5), QStringLiteral("calc.exe here: runs calc.exe in no folder"));
    EXPECT_TRUE(shell.requests.isEmpty());
}

} // namespace
