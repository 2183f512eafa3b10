// GDI's region rules: pixel pictures of each kind of region (as GDI itself
// builds them) and the set operations.
#include "Board.h"
#include "raster/RegionShapes.h"

#include <gtest/gtest.h>

#include <array>

using namespace raster;
using raster::test::RegionArt;
using raster::test::Rows;
using shape::Point;
using shape::Rect;

namespace {

// Limit for every region that should not be cut; it reaches far past each case's pixels, and only
// the last shape case swaps in a small limit to show the cut.
const Rect kEverywhere = Rect::fromLTRB(-1000, -1000, 1000, 1000);

} // namespace

TEST(RegionShapes, EachRegionCoversExactlyThesePixels)
{
    const std::array<Point, 5> star = {{{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}}};
    struct Case {
        const char* name;
        SpanRegion region;
        int32_t width, height;
        std::string art;
    } cases[] = {
        {"elliptic: without the box's right column and bottom row",
         RoundRectRegion(Rect::fromLTRB(0, 0, 11, 9), 11, 9, kEverywhere), 12, 10,
         Rows({"...####.....", ".########...", "##########..", "##########..", "##########..", "##########..",
               ".########...", "...####.....", "............", "............"})},
        {"round rectangle: 6 x 4 corners", RoundRectRegion(Rect::fromLTRB(0, 0, 13, 10), 6, 4, kEverywhere), 13, 10,
         Rows({".##########..", "############.", "############.", "############.", "############.",
               "############.", "############.", "############.", ".##########..", "............."})},
        {"corners under two pixels: the shrunk rectangle", RoundRectRegion(Rect::fromLTRB(0, 0, 5, 4), 2, 2, kEverywhere),
         6, 5, Rows({"####..", "####..", "####..", "......", "......"})},
        {"an ellipse far taller than wide: rows the corner walk never reaches stay empty",
         RoundRectRegion(Rect::fromLTRB(0, 0, 4, 13), 4, 13, kEverywhere), 5, 14,
         Rows({".....", ".#...", "###..", "###..", "###..", "###..", "###..", "###..", "###..", "###..", ".#...",
               ".....", ".....", "....."})},
        {"polygon, winding: the star's centre is inside", PolygonRegion(star, FillRule::Winding, kEverywhere), 21, 20,
         Rows({".....................", "..........#..........", "..........#..........", "..........#..........",
               ".........###.........", ".........###.........", ".........###.........", "####################.",
               "..#################..", "...###############...", "....############.....", "......#########......",
               ".......#######.......", "......#########......", "......#########......", "......####.####......",
               ".....###....####.....", ".....##.......##.....", ".....#.........#.....", "....................."})},
        {"cut to the limit", RoundRectRegion(Rect::fromLTRB(0, 0, 11, 9), 11, 9, Rect::fromLTRB(2, 1, 12, 3)), 12, 4,
         Rows({"............", "..#######...", "..########..", "............"})},
    };
    // RegionArt marks the region's pixels '#' on a grid of the given size. The elliptic case shows
    // the rule: its box, 0..11 by 0..9, covers columns 0..9 and rows 0..7.
    for (const auto& k : cases)
        EXPECT_EQ(RegionArt(k.region, k.width, k.height), k.art) << k.name;
}

TEST(RegionShapes, PolygonEdgesAcrossTheWholeCoordinateRange)
{
    // The diagonal's crossing on rows far below its top end is a product
    // past 64 bits before its division: row T + k holds k pixels.
    constexpr int32_t kFar = 2147483000, T = kFar - 10;
    // A wedge whose slanted side runs along x = y across almost the whole int32 range; inside it,
    // row y holds the pixels left of x = y.
    const std::array<Point, 3> wedge = {{{-kFar, -kFar}, {kFar, kFar}, {-kFar, kFar}}};
    // Cut to a 6 x 5 window at T, ten pixels in from the far corner, so only rows near the
    // diagonal's far end are built.
    SpanRegion region = PolygonRegion(wedge, FillRule::Alternate, Rect::fromLTRB(T, T, T + 6, T + 5));
    // Moves the window to the origin for RegionArt, so row T + k becomes row k.
    region.Offset(-T, -T);
    EXPECT_EQ(RegionArt(region, 6, 5), Rows({"......", "#.....", "##....", "###...", "####.."}));
}

TEST(SpanRegions, CombineGivesEachSetOperation)
{
    // a covers columns 1..5 of rows 0..1, b columns 3..7 of rows 1..2.
    const SpanRegion a = SpanRegion::FromRect(1, 0, 6, 2), b = SpanRegion::FromRect(3, 1, 8, 3);
    struct Case {
        SetOp op;
        const char* name;
        std::string art;
    } cases[] = {
        {SetOp::And, "and", Rows({"........", "...###..", "........"})},
        {SetOp::Or, "or", Rows({".#####..", ".#######", "...#####"})},
        {SetOp::Xor, "xor", Rows({".#####..", ".##...##", "...#####"})},
        {SetOp::Diff, "diff", Rows({".#####..", ".##.....", "........"})},
    };
    for (const auto& k : cases)
        EXPECT_EQ(RegionArt(SpanRegion::Combine(a, b, k.op), 8, 3), k.art) << k.name;
}

TEST(SpanRegions, TouchingRunsMergeAndAUnionOfAnyOrderIsSorted)
{
    // Spans are {y, left, right} with right excluded, given out of order and with touching runs.
    const SpanRegion u = SpanRegion::UnionOf({{1, 4, 6}, {0, 2, 3}, {1, 0, 2}, {1, 6, 7}, {0, 1, 2}});
    // Row 0's runs 1..2 and 2..3 touch and become 1..3. Row 1's runs 4..6 and 6..7 become 4..7,
    // while 0..2 stays apart. Rows come first, then left edges.
    const std::vector<Span> expected = {{0, 1, 3}, {1, 0, 2}, {1, 4, 7}};
    EXPECT_EQ(std::vector<Span>(u.Spans().begin(), u.Spans().end()), expected);
    // Right is excluded, so 6 lies in 4..7 and 3 lies in the gap 2..4.
    EXPECT_TRUE(u.Contains(6, 1));
    EXPECT_FALSE(u.Contains(3, 1));
}

TEST(SpanRegions, KnowWhetherEachRowFromFirstToLastHoldsOneSpan)
{
    // Row-by-row painting finds a row by index only when this holds.
    auto grown = [](std::initializer_list<Span> rows) {
        // Starts with rows 0 and 1 covered from column 0 to 4.
        SpanRegion r = SpanRegion::FromRect(0, 0, 4, 2);
        // Grow makes room for the new spans and returns where the first one goes. They are written
        // there in turn, then TrimTo ends the region at the last one written.
        Span* end = r.Grow(rows.size());
        for (const Span& s : rows)
            *end++ = s;
        r.TrimTo(end);
        return r;
    };
    auto appended = [](std::initializer_list<Span> spans) {
        SpanRegion r;
        for (const Span& s : spans)
            r.Append(s.y, s.left, s.right);
        return r;
    };
    // A 5 x 5 square less its 3 x 3 middle, so rows 1..3 each keep two spans.
    const SpanRegion ring = SpanRegion::Combine(SpanRegion::FromRect(0, 0, 5, 5), SpanRegion::FromRect(1, 1, 4, 4), SetOp::Diff);
    // A copy of the ring, cleared and then given one row at y = 7; the check must not remember the
    // ring's rows.
    SpanRegion cleared = ring;
    cleared.Clear();
    cleared.Append(7, 0, 1);
    // An empty region does not count as one span each row, and neither does a row missing between
    // the first and the last.
    const struct {
        const char* name;
        SpanRegion region;
        bool oneSpanEachRow;
    } cases[] = {
        {"a rectangle", SpanRegion::FromRect(0, 3, 9, 6), true},
        {"nothing", SpanRegion{}, false},
        {"runs touching on a row merge into one", appended({{0, 0, 2}, {0, 2, 5}, {1, 1, 3}}), true},
        {"two runs on a row", appended({{0, 0, 2}, {0, 3, 5}, {1, 1, 3}}), false},
        {"a row left out", appended({{0, 0, 2}, {2, 1, 3}}), false},
        {"rows grown in place below the last", grown({{2, 1, 3}, {3, 0, 2}}), true},
        {"rows grown in place past a gap", grown({{2, 1, 3}, {4, 0, 2}}), false},
        {"a ring, two spans on its middle rows", ring, false},
        {"a ring's rows less its middle ones", SpanRegion::Combine(ring, SpanRegion::FromRect(0, 1, 5, 4), SetOp::Diff), false},
        {"cleared, then one row", cleared, true},
    };
    for (const auto& k : cases)
        EXPECT_EQ(k.region.HasOneSpanEachRow(), k.oneSpanEachRow) << k.name;
}
