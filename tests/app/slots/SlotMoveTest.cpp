/*
 * Checks how SlotMove maps places to slots, and how SlotStore applies moves to a file on disk.
 * Each MoveRule case lists, for each place from 1 to SlotStore::kSlots, the slot that sourceOf
 * reports the place now takes; a move from a to b shifts every slot between them by one toward a.
 * The SlotStoreMove fixture writes a file into a temporary folder, loads it through SlotStore,
 * applies the moves in order and saves. It then compares the raw bytes with what movedLines
 * predicts, so moved slot lines must keep their exact bytes and lines after the slot block must
 * stay where they are.
 */
#include "slots/SlotMove.h"
#include "slots/SlotStore.h"

#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct MoveCase {
    const char* name;
    SlotMove move;
    std::vector<int> order; // the place each of the 16 places now takes its slot from
};

// Lets gtest name a failing case by its label instead of dumping the struct.
void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.name;
}

class MoveRule : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveRule, ShiftsTheSlotsBetweenByOne)
{
    const MoveCase& c = GetParam();
    std::vector<int> order;
    for (int place = 1; place <= SlotStore::kSlots; ++place)
        order.push_back(c.move.sourceOf(place));
    EXPECT_EQ(order, c.order);
}

// Worked example: {1, 16} makes place 1 take slot 2, and so on up to place 16 taking slot 1. {6,
// 5} gives the same order as {5, 6}, because moving between neighbours is a swap.
INSTANTIATE_TEST_SUITE_P(
    Moves, MoveRule,
    testing::Values(
        MoveCase{"first to last", {1, 16}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1}},
        MoveCase{"last to first", {16, 1}, {16, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        MoveCase{"down to its neighbour", {5, 6}, {1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        MoveCase{"up to its neighbour", {6, 5}, {1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        MoveCase{"2 onto 14", {2, 14}, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 2, 15, 16}},
        MoveCase{"onto itself", {7, 7}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}}),
    [](const testing::TestParamInfo<MoveCase>& info) {
        std::string name = info.param.name;
        // gtest parameter names may hold only letters, digits and underscores, so each space
        // becomes an underscore.
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// Slot lines whose bytes decoding would not give back: Windows-1252, bytes
// that are neither encoding's text, trailing blanks; slot 3 is empty.
QList<QByteArray> oddSlotLines()
{
    QList<QByteArray> lines;
    for (int slot = 1; slot <= SlotStore::kSlots; ++slot) {
        const QByteArray n = QByteArray::number(slot);
        // Slot 3 is left with three empty lines, so some moves also carry an empty slot.
        if (slot == 3)
            lines << "" << "" << "";
        else
            lines << "f" + n + " \xe9 " << "prog" + n + " \"a b\"  " << "caf\xe9 \x81\x8d" + n;
    }
    return lines;
}

// Slot s has its fields at indexes 3*(s-1) to 3*(s-1)+2. Each field line of place p is copied from
// the same field of slot sourceOf(p), and lines past the slot block keep their copy. For example,
// with {1, 2}, index 0 takes lines[3].
QList<QByteArray> movedLines(const QList<QByteArray>& lines, SlotMove move)
{
    QList<QByteArray> moved = lines;
    for (int place = 1; place <= SlotStore::kSlots; ++place) {
        for (int field = 0; field < SlotStore::kFields; ++field)
            moved[3 * (place - 1) + field] = lines[3 * (move.sourceOf(place) - 1) + field];
    }
    return moved;
}

class SlotStoreMove : public testing::Test {
protected:
    // Every call rewrites the same file and builds a fresh SlotStore, so several calls in one test
    // do not affect each other. The results of load and save are checked with EXPECT, so a failure
    // is reported but the saved bytes are still returned for comparison.
    QByteArray moveAndSave(const QByteArray& file, std::initializer_list<SlotMove> moves)
    {
        writeFile(path(), file);
        SlotStore store(m_folder.path());
        EXPECT_EQ(store.load(), Result<void>::success());
        for (SlotMove move : moves)
            store.move(move);
        EXPECT_EQ(store.save(), Result<void>::success());
        return readFile(path());
    }
    QString path() const { return m_folder.filePath(QStringLiteral("dockrun.kjt")); }

    QTemporaryDir m_folder;
};

TEST_F(SlotStoreMove, MovedSlotsKeepTheirBytesAndTheCarriedLinesStay)
{
    const QList<QByteArray> carried{"after \x01\xff", "", "last"};
    // Covers a long move downward, last to first, a move of the empty slot 3, and a move between
    // neighbours.
    for (const SlotMove move : {SlotMove{2, 14}, SlotMove{16, 1}, SlotMove{3, 9}, SlotMove{1, 2}}) {
        SCOPED_TRACE(testing::PrintToString(move));
        EXPECT_EQ(moveAndSave(crLfLines(oddSlotLines() + carried), {move}),
                  crLfLines(movedLines(oddSlotLines(), move) + carried));
    }
}

TEST_F(SlotStoreMove, AMoveAndItsReverseGiveBackTheFileByteForByte)
{
    // No final line break, and a lone LF the load turned into CR LF already.
    const QByteArray file = crLfLines(oddSlotLines()) + "carried";
    // A move and its reverse, and a move onto itself, must both write the input back exactly, with
    // no final line break added.
    EXPECT_EQ(moveAndSave(file, {{4, 15}, {15, 4}}), file);
    EXPECT_EQ(moveAndSave(file, {{6, 6}}), file);
}

TEST_F(SlotStoreMove, AShortFileGrowsOnlyWhenAValueMovesBeyondItsEnd)
{
    // Two slots' lines: moving empty slots past the end writes nothing new.
    const QByteArray file = "f1\r\ne1\r\nc1\r\nf2\r\ne2\r\nc2";
    // Places 10 to 16 lie past the end of this six-line file and hold nothing, so shifting them
    // must not lengthen the file.
    EXPECT_EQ(moveAndSave(file, {{10, 16}}), file);
    QList<QByteArray> grown(SlotStore::kSlotLines);
    grown[3 * 13] = "f1";
    grown[3 * 13 + 1] = "e1";
    grown[3 * 13 + 2] = "c1";
    grown[0] = "f2";
    grown[1] = "e2";
    grown[2] = "c2";
    // Moving 1 to 14 puts slot 2 at place 1 and slot 1 at place 14, which is indexes 39 to 41. The
    // file therefore grows to kSlotLines lines, and all the other lines are empty.
    EXPECT_EQ(moveAndSave(file, {{1, 14}}), crLfLines(grown));
}

} // namespace
