/*
 * Tests SlotHistory, which applies set, clear and move to a SlotStore as steps on an undo stack.
 * Each test writes slotFile() into a temporary folder, loads the store, acts, saves and compares
 * the bytes. Undoing everything must give back the original file exactly, including the 0xE9 byte,
 * blank slot 5 and the line after the slots. An action that changes nothing must push no step.
 */
#include "slots/SlotHistory.h"
#include "slots/SlotStore.h"

#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray slotFile()
{
    QList<QByteArray> lines;
    // Each slot takes three lines: a path, a program with a non-ASCII byte, and a caption; slot 5
    // is left blank.
    for (int slot = 1; slot <= SlotStore::kSlots; ++slot) {
        const QByteArray n = QByteArray::number(slot);
        if (slot == 5)
            lines << "" << "" << "";
        else
            lines << "/f" + n << "prog" + n + " \xe9" << "Caption " + n;
    }
    // The "carried" line comes after the slots, and a save must keep it.
    return crLfLines(lines + QList<QByteArray>{"carried"});
}

struct Action {
    const char* name;
    std::function<void(SlotHistory&)> act;
    // check runs after the action and again after redo.
    std::function<void(const SlotStore&)> check; // what the action did
};

// googletest prints each parameter by its name in failure messages.
void PrintTo(const Action& action, std::ostream* os)
{
    *os << action.name;
}

class SlotHistoryActions : public testing::TestWithParam<Action> {
protected:
    void SetUp() override
    {
        writeFile(path(), slotFile());
        // ASSERT inside SetUp stops the test when the file does not load.
        ASSERT_EQ(m_store.load(), Result<void>::success());
    }
    QByteArray saved()
    {
        EXPECT_EQ(m_store.save(), Result<void>::success());
        return readFile(path());
    }
    QString path() const { return m_folder.filePath(QStringLiteral("dockrun.kjt")); }

    QTemporaryDir m_folder;
    SlotStore m_store{m_folder.path()};
    SlotHistory m_history{m_store};
};

TEST_P(SlotHistoryActions, UndoGivesBackTheFileAndRedoTheChange)
{
    const Action& action = GetParam();
    action.act(m_history);
    action.check(m_store);
    const QByteArray changed = saved();
    // The action must really change the file, or the undo comparison below would prove nothing.
    ASSERT_NE(changed, slotFile());
    EXPECT_EQ(m_history.stack().count(), 1);

    m_history.stack().undo();
    EXPECT_EQ(saved(), slotFile());
    m_history.stack().redo();
    action.check(m_store);
    EXPECT_EQ(saved(), changed);
}

const SlotValues kDropped{QString(), QStringLiteral("/home/me/notes.txt"), QStringLiteral("notes.txt")};

INSTANTIATE_TEST_SUITE_P(
    Actions, SlotHistoryActions,
    testing::Values(
        Action{"fill an empty slot", [](SlotHistory& h) { h.set(5, kDropped, QStringLiteral("Drop")); },
               [](const SlotStore& s) { EXPECT_EQ(s.values(5), kDropped); }},
        Action{"clear", [](SlotHistory& h) { h.clear(2); },
               [](const SlotStore& s) { EXPECT_TRUE(s.values(2).isBlank()); }},
        Action{"move down", [](SlotHistory& h) { h.move({2, 14}); },
               [](const SlotStore& s) {
                   // Moving slot 2 to 14 shifts the slots between them up by one, so slot 3's
                   // caption is now in slot 2.
                   EXPECT_EQ(s.values(14).caption, QStringLiteral("Caption 2"));
                   EXPECT_EQ(s.values(2).caption, QStringLiteral("Caption 3"));
               }},
        Action{"move an empty slot up", [](SlotHistory& h) { h.move({5, 1}); },
               [](const SlotStore& s) {
                   // Moving blank slot 5 to 1 shifts slots 1 to 4 down by one, so slot 4's caption
                   // is now in slot 5.
                   EXPECT_TRUE(s.values(1).isBlank());
                   EXPECT_EQ(s.values(5).caption, QStringLiteral("Caption 4"));
               }}),
    [](const testing::TestParamInfo<Action>& info) {
        std::string name = info.param.name;
        // googletest parameter names may not contain spaces.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(SlotHistoryActions, TwentyFiveStepsAreUndoneInTurn)
{
    for (int step = 0; step < 25; ++step) {
        // Some clears hit a slot that is already blank and leave no step, so fewer than 25 steps
        // are expected.
        if (step % 3 == 0)
            m_history.clear(1 + step % 16);
        else
            m_history.move({1 + step % 16, 16 - step % 16});
    }
    ASSERT_GE(m_history.stack().count(), 20);
    while (m_history.stack().canUndo())
        m_history.stack().undo();
    EXPECT_EQ(saved(), slotFile());
}

TEST_F(SlotHistoryActions, AnActionThatChangesNothingLeavesNoStep)
{
    m_history.clear(5);
    m_history.move({7, 7});
    // Slot 0 is below the first slot numbered in slotFile().
    m_history.move({0, 3});
    // Setting slot 2 to the values it already holds changes nothing.
    m_history.set(2, m_store.values(2), QStringLiteral("Drop"));
    EXPECT_EQ(m_history.stack().count(), 0);
    EXPECT_EQ(saved(), slotFile());
}

} // namespace
