/*
 * Checks two Rect operations against table cases. normalised swaps any inverted pair of edges on
 * each axis, and intersected gives the pixels both boxes cover, right and bottom excluded, or the
 * default empty Rect when they share none.
 */
#include "dockrunnershape/Geometry.h"

#include <gtest/gtest.h>

using shape::Rect;

namespace {

TEST(Rect, NormalisedPutsTheSmallerEdgeFirstOnEachAxis)
{
    struct Case {
        const char* name;
        Rect box;
        Rect upright;
    } cases[] = {
        {"upright: unchanged", Rect::fromLTRB(2, 3, 6, 8), Rect::fromLTRB(2, 3, 6, 8)},
        {"inverted across", Rect::fromLTRB(6, 3, 2, 8), Rect::fromLTRB(2, 3, 6, 8)},
        {"inverted down", Rect::fromLTRB(2, 8, 6, 3), Rect::fromLTRB(2, 3, 6, 8)},
        {"both, negative", Rect::fromLTRB(-1, -2, -5, -9), Rect::fromLTRB(-5, -9, -1, -2)},
        {"no width stays none", Rect::fromLTRB(4, 7, 4, 1), Rect::fromLTRB(4, 1, 4, 7)},
    };
    for (const Case& k : cases)
        EXPECT_EQ(k.box.normalised(), k.upright) << k.name;
}

TEST(Rect, IntersectedIsWhatBothCoverOrTheEmptyBox)
{
    const Rect board = Rect::fromLTRB(0, 0, 10, 8); // right and bottom excluded
    struct Case {
        const char* name;
        Rect other;
        Rect both;
    } cases[] = {
        {"inside", Rect::fromLTRB(2, 3, 6, 5), Rect::fromLTRB(2, 3, 6, 5)},
        {"over the top left", Rect::fromLTRB(-4, -2, 3, 2), Rect::fromLTRB(0, 0, 3, 2)},
        {"over the bottom right", Rect::fromLTRB(8, 6, 20, 20), Rect::fromLTRB(8, 6, 10, 8)},
        {"touching the right edge: no pixel in common", Rect::fromLTRB(10, 0, 12, 8), Rect{}},
        {"apart", Rect::fromLTRB(20, 20, 30, 30), Rect{}},
        {"inverted: empty", Rect::fromLTRB(6, 5, 2, 3), Rect{}},
    };
    // Intersection is checked both ways round, so the result must not depend on which box calls
    // it.
    for (const Case& k : cases) {
        EXPECT_EQ(board.intersected(k.other), k.both) << k.name;
        EXPECT_EQ(k.other.intersected(board), k.both) << k.name << ", the other way round";
    }
}

} // namespace
