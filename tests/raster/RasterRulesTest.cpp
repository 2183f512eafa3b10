// Each rule of GDI's rasterisation on a tiny picture; the pictures are what
// GDI itself draws for the same requests.
#include "Board.h"
#include "raster/RegionShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <vector>

using namespace shape;
using raster::test::Board;
using raster::test::Rows;

namespace {

// One-pixel solid black pen in pmCopy; it is the '#' of the pictures.
const PenState kBlackPen{clBlack, 1, psSolid, pmCopy};
// Solid red brush; it is the 'o' of the pictures.
const BrushState kRedBrush{clRed, bsSolid};

// Black pmCopy pen of the given width and style, so a case states only what it varies; Pen(1,
// psClear) leaves only the brush visible.
PenState Pen(int32_t width, TPenStyle style = psSolid) { return PenState{clBlack, width, style, pmCopy}; }

// Requests drawn on a white board, and the picture GDI makes of them.
struct Picture {
    const char* name;
    int32_t width, height;
    // Issues the requests on the board's rasterizer; it runs once, on a fresh board.
    std::function<void(raster::Rasterizer&)> draw;
    // The expected picture, built with Rows and compared as one string with the board's art.
    std::string art;
};

// Each picture gets its own board of its own size, so no case sees another's pixels; the name is
// streamed with a failure to tell which case broke.
void ExpectPictures(std::span<const Picture> pictures)
{
    for (const Picture& k : pictures) {
        Board board(k.width, k.height);
        k.draw(board.Draw());
        EXPECT_EQ(board.Art(), k.art) << k.name;
    }
}

} // namespace

TEST(RasterFigures, EachFigureCoversExactlyThesePixels)
{
    // '#' the black pen, 'o' the red brush, '.' the white device.
    const std::array<Point, 5> star = {{{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}}};
    const Picture cases[] = {
        {"Ellipse: one-pixel outline on the box's last pixels inside, brush within", 14, 11,
         [](auto& r) { r.Ellipse(Rect::fromLTRB(1, 1, 13, 10), kBlackPen, kRedBrush); },
         Rows({"..............", "....######....", "...#oooooo#...", "..#oooooooo#..", ".#oooooooooo#.",
               ".#oooooooooo#.", ".#oooooooooo#.", "..#oooooooo#..", "...#oooooo#...", "....######....",
               ".............."})},
        {"clear pen: a Rectangle stops one short of its right and bottom edges, an Ellipse fills its box", 16, 7,
         [](auto& r) {
             // The box runs from 1,1 to 7,6; with the pen cleared the rectangle fills columns 1..5
             // and rows 1..4.
             r.Rectangle(Rect::fromLTRB(1, 1, 7, 6), Pen(1, psClear), kRedBrush);
             // The ellipse's box, 9,1 to 15,6, is as wide, yet it reaches columns 9..14 and rows
             // 1..5, one further on each axis than the rectangle.
             r.Ellipse(Rect::fromLTRB(9, 1, 15, 6), Pen(1, psClear), kRedBrush);
         },
         Rows({"................", ".ooooo....oooo..", ".ooooo...oooooo.", ".ooooo...oooooo.", ".ooooo...oooooo.",
               "..........oooo..", "................"})},
        {"RoundRect: corners traced on a 6 x 5 ellipse", 15, 11,
         [](auto& r) { r.RoundRect(Rect::fromLTRB(1, 1, 14, 10), 6, 5, kBlackPen, kRedBrush); },
         Rows({"...............", "..###########..", ".#ooooooooooo#.", ".#ooooooooooo#.", ".#ooooooooooo#.",
               ".#ooooooooooo#.", ".#ooooooooooo#.", ".#ooooooooooo#.", ".#ooooooooooo#.", "..###########..",
               "..............."})},
        {"Pie: counterclockwise from the start ray to the end ray, closed through the centre", 14, 12,
         [](auto& r) { r.Pie(Rect::fromLTRB(0, 0, 13, 11), {13, 0}, {0, 11}, kBlackPen, kRedBrush); },
         Rows({"....#####.....", "..##ooooo##...", ".#ooooooo#....", ".#oooooo#.....", "#oooooo#......",
               "#ooooo#.......", "#oooo#........", ".#oo#.........", ".#o#..........", "..#...........",
               "..............", ".............."})},
        {"Polygon: alternate filling leaves the star's centre out", 21, 20,
         [&](auto& r) { r.Polygon(star, Pen(1, psClear), kRedBrush); },
         Rows({".....................", "..........o..........", "..........o..........", "..........o..........",
               ".........ooo.........", ".........ooo.........", ".........ooo.........", "oooooooo.....ooooooo.",
               "..oooooo.....oooooo..", "...ooooo.....ooooo...", "....ooo.......oo.....", "......o.......o......",
               ".....................", "......oo....ooo......", "......oooo.oooo......", "......oooo.oooo......",
               ".....ooo....oooo.....", ".....oo.......oo.....", ".....o.........o.....", "....................."})},
        {"one-pixel lines: each side drawn up to, not onto, its end point", 9, 5,
         [](auto& r) {
             // Two points make a closed figure of two sides, from (0,0) to (6,2) and back. The
             // brush has no inside to fill, so only pen pixels appear, and together they reach
             // columns 0 to 6 on rows 0..2.
             const std::array<Point, 2> there = {{{0, 0}, {6, 2}}};
             r.Polygon(there, kBlackPen, kRedBrush);
         },
         Rows({"##.......", "..###....", ".....##..", ".........", "........."})},
    };
    ExpectPictures(cases);
}

TEST(RasterPens, WidePensAndDashesCoverExactlyThesePixels)
{
    // In the first case the width-4 pen reaches two pixels outside the box 4..14, to columns and
    // rows 2..14; the brush keeps only columns and rows 6..10.
    const Picture cases[] = {
        {"width 4: centred on the outline, corners rounded by the pen's disc, the inside gives way", 17, 17,
         [](auto& r) { r.Rectangle(Rect::fromLTRB(4, 4, 14, 14), Pen(4), kRedBrush); },
         Rows({".................", ".................", "...###########...", "..#############..",
               "..#############..", "..#############..", "..####ooooo####..", "..####ooooo####..",
               "..####ooooo####..", "..####ooooo####..", "..####ooooo####..", "..#############..",
               "..#############..", "..#############..", "...###########...", ".................",
               "................."})},
        {"psInsideFrame: the wide outline pulled inside the box", 12, 12,
         [](auto& r) { r.Rectangle(Rect::fromLTRB(1, 1, 11, 11), Pen(4, psInsideFrame), kRedBrush); },
         Rows({"............", "..########..", ".##########.", ".##########.", ".##########.", ".####oo####.",
               ".####oo####.", ".##########.", ".##########.", ".##########.", "..########..", "............"})},
        {"width 3 on an ellipse: the band of discs along the traced outline", 16, 14,
         [](auto& r) { r.Ellipse(Rect::fromLTRB(2, 2, 14, 12), Pen(3), kRedBrush); },
         Rows({"................", "......######....", "....##########..", "..#############.", ".#######oo####..",
               ".#####ooooo####.", ".####ooooooo###.", ".####ooooooo###.", ".#####ooooo####.", ".#######oo####..",
               "..#############.", "....##########..", "......######....", "................"})},
        {"psDot: 3 on, 3 off, from the top-right corner counterclockwise; clear brush, clear gaps", 14, 5,
         [](auto& r) { r.Rectangle(Rect::fromLTRB(0, 0, 14, 5), Pen(1, psDot), BrushState{clRed, bsClear}); },
         Rows({"##...###...###", "#.............", ".............#", ".............#", ".###...###...#"})},
        {"psDash: 18 on, 6 off; a solid brush paints the gaps its colour", 30, 3,
         [](auto& r) { r.Rectangle(Rect::fromLTRB(0, 0, 30, 3), Pen(1, psDash), kRedBrush); },
         Rows({"######oooooo##################", "#oooooooooooooooooooooooooooo#",
               "###########oooooo#############"})},
    };
    ExpectPictures(cases);
}

TEST(RasterPens, EachModeCombinesPenAndDeviceByItsTruthTable)
{
    // Two arbitrary 24-bit patterns for pen and device; each expected value writes the mode's
    // formula with C++ operators, so the table reads as the modes' truth table.
    const uint32_t p = 0x0F33C5, d = 0x3C55A0;
    struct Case {
        TPenMode mode;
        uint32_t expected;
    } cases[] = {
        {pmBlack, 0},           {pmWhite, 0xFFFFFF},     {pmNop, d},           {pmNot, ~d},
        {pmCopy, p},            {pmNotCopy, ~p},         {pmMergePenNot, p | ~d}, {pmMaskPenNot, p & ~d},
        {pmMergeNotPen, ~p | d}, {pmMaskNotPen, ~p & d}, {pmMerge, p | d},     {pmNotMerge, ~(p | d)},
        {pmMask, p & d},        {pmNotMask, ~(p & d)},   {pmXor, p ^ d},       {pmNotXor, ~(p ^ d)},
    };
    // Apply's result carries 0xFF in its top byte. The expected value is cut to 24 bits first,
    // since ~ also sets the top byte; pmBlack, for example, must give 0xFF000000.
    for (const auto& k : cases)
        EXPECT_EQ(raster::RopFor(k.mode).Apply(p, d), 0xFF000000u | (k.expected & 0xFFFFFFu)) << PenModeName(k.mode);
}

TEST(RasterPens, AOnePixelOutlineInAModeReachesTheBrushedEdgeAgain)
{
    // With a one-pixel pen GDI fills the whole inside, then draws the outline
    // over it: under pmXor the edge pixels see the brush and then the pen.
    Board board(6, 6);
    // One-pixel xor pen over a solid brush, on the white board.
    board.Draw().Ellipse(Rect::fromLTRB(0, 0, 6, 6), PenState{RGB(0x10, 0x20, 0x30), 1, psSolid, pmXor},
                         BrushState{RGB(0x01, 0x02, 0x04), bsSolid});
    // The outline pixel holds white xored with the brush and also with the pen, so both requests
    // reached it.
    EXPECT_EQ(board.Pixel(0, 3), 0xFFFFFFu ^ 0x010204u ^ 0x102030u) << "edge: brush, then pen";
    // The centre pixel was touched only by the brush, so the pen's colour is absent.
    EXPECT_EQ(board.Pixel(3, 3), 0xFFFFFFu ^ 0x010204u) << "inside: brush only";
}

TEST(RasterBrushes, HatchesRepeatFromTheDeviceOriginAndLeaveTheirGaps)
{
    // One tile of each hatch, 'o' its lines; a board of 11 x 10 shows where the next tile starts.
    const char* const tiles[] = {
        "........|........|........|oooooooo|........|........|........|........", // bsHorizontal
        "....o...|....o...|....o...|....o...|....o...|....o...|....o...|....o...", // bsVertical
        "o.......|.o......|..o.....|...o....|....o...|.....o..|......o.|.......o", // bsFDiagonal
        ".......o|......o.|.....o..|....o...|...o....|..o.....|.o......|o.......", // bsBDiagonal
        "....o...|....o...|....o...|oooooooo|....o...|....o...|....o...|....o...", // bsCross
        "o......o|.o....o.|..o..o..|...oo...|...oo...|..o..o..|.o....o.|o......o", // bsDiagCross
    };
    // Each tile row takes 8 characters plus its '|', so row y of a tile starts at index y × 9.
    constexpr int32_t kWidth = 11, kHeight = 10, kTile = 9; // a tile's row and its '|'
    // Walks the hatch styles in enum order from bsHorizontal to bsDiagCross; tiles lists them in
    // the same order and is indexed by style - bsHorizontal.
    for (int style = bsHorizontal; style <= bsDiagCross; ++style) {
        Board board(kWidth, kHeight);
        // The brush covers the whole board, so every pixel shows the hatch at its own device
        // coordinates.
        board.Draw().FillRect(Rect::fromLTRB(0, 0, kWidth, kHeight), BrushState{clRed, TBrushStyle(style)});
        const std::string tile = tiles[style - bsHorizontal];
        // Expected pixel (x, y) is the tile character at row y % 8 and column x % 8, so the
        // pattern repeats every 8 pixels from the origin. For example, bsHorizontal at (9, 3)
        // reads index 3 × 9 + 1 = 28, an 'o' on row 3's line.
        const std::string art = testsupport::Art(
            kWidth, kHeight, [&](int32_t x, int32_t y) { return tile[size_t((y % 8) * kTile + x % 8)]; });
        EXPECT_EQ(board.Art(), art) << BrushStyleName(TBrushStyle(style));
    }
}

TEST(RasterBrushes, AHatchedFigureKeepsItsGapsAndItsOutline)
{
    Board board(10, 10);
    board.Draw().Rectangle(Rect::fromLTRB(0, 0, 10, 10), kBlackPen, BrushState{clRed, bsHorizontal});
    // Hatch lines land only on row 3 inside the outline; the other inside rows stay white rather
    // than taking the brush colour.
    EXPECT_EQ(board.Art(), Rows({"##########", "#........#", "#........#", "#oooooooo#", "#........#", "#........#",
                                 "#........#", "#........#", "#........#", "##########"}));
}

TEST(RasterFillRect, CoversItsBoxOrTheRowsAndColumnsPastAnInvertedOne)
{
    // Makes a draw function that FillRects one box with the red brush, so each case states only
    // its box.
    const auto fill = [](Rect box) { return [box](raster::Rasterizer& r) { r.FillRect(box, kRedBrush); }; };
    // For example, fromLTRB(2, 5, 6, 2) has its top below its bottom and fills rows 3..5, bottom +
    // 1 up to top; a top equal to the bottom fills nothing.
    const Picture pictures[] = {
        {"upright: right and bottom excluded", 8, 6, fill(Rect::fromLTRB(2, 1, 5, 4)),
         Rows({"........", "..ooo...", "..ooo...", "..ooo...", "........", "........"})},
        {"top below bottom: rows bottom+1..top", 8, 6, fill(Rect::fromLTRB(2, 5, 6, 2)),
         Rows({"........", "........", "........", "..oooo..", "..oooo..", "..oooo.."})},
        {"left right of right: columns right+1..left", 8, 6, fill(Rect::fromLTRB(6, 1, 2, 3)),
         Rows({"........", "...oooo.", "...oooo.", "........", "........", "........"})},
        {"both inverted by one: one pixel", 8, 6, fill(Rect::fromLTRB(5, 5, 4, 4)),
         Rows({"........", "........", "........", "........", "........", ".....o.."})},
        {"no height", 8, 6, fill(Rect::fromLTRB(1, 3, 6, 3)),
         Rows({"........", "........", "........", "........", "........", "........"})},
        {"inverted rows and inverted columns, one after the other", 8, 6,
         [](raster::Rasterizer& r) {
             // Columns 0..1, since left and right are upright here.
             r.FillRect(Rect::fromLTRB(0, 4, 2, 1), kRedBrush); // rows 2..4
             // Row 0, since top and bottom are upright; the inverted columns run from right + 1 =
             // 4 up to left = 6.
             r.FillRect(Rect::fromLTRB(6, 0, 3, 1), kRedBrush); // columns 4..6
         },
         Rows({"....ooo.", "........", "oo......", "oo......", "oo......", "........"})},
    };
    ExpectPictures(pictures);
}

// Opaque fills are held back and painted only where the next one leaves
// them, the few pixels of a ring written several at a time: whatever the
// figures, the clip and the board's edges, the pixels must be those of each
// fill painted in turn.
TEST(RasterHoldBack, FillsEndAsIfEachWerePaintedInTurn)
{
    constexpr int32_t kWidth = 41, kHeight = 31;
    struct Fill {
        Rect box;
        int32_t corner; // width and height of the corner; the box's size for an ellipse
    };
    // Fourteen fills, each inset by i on the left, right and bottom and by i × shiftDown / 2 at
    // the top; i = 5 with shiftDown 3 gives top 7. Every fourth fill (i = 3, 7, 11) gets corner
    // 99, wider than the board; the rest get 16 - i.
    auto nested = [](int32_t shiftDown) {
        std::vector<Fill> fills;
        for (int32_t i = 0; i < 14; ++i)
            fills.push_back({Rect::fromLTRB(i, i * shiftDown / 2, kWidth - i, kHeight - i), i % 4 == 3 ? 99 : 16 - i});
        return fills;
    };
    std::vector<Fill> beside, growing = nested(2);
    // Ten boxes 16 wide and 12 high, each 3 to the right of and 1 below the last; the first, from
    // -4 to 12, starts left of the board.
    for (int32_t i = 0; i < 10; ++i)
        beside.push_back({Rect::fromLTRB(3 * i - 4, i, 3 * i + 12, i + 12), 9});
    // Reversed, the smallest fill comes first and each later one encloses it.
    std::reverse(growing.begin(), growing.end());
    std::vector<Fill> pastTheEdges = nested(3);
    // Moved 6 left and 4 up, so the outer fills cross the top and left edges.
    for (Fill& f : pastTheEdges)
        f.box = f.box.shifted(-6, -4);
    const struct {
        const char* name;
        std::vector<Fill> fills;
    } sequences[] = {{"nested, a row lower each", nested(2)}, {"nested, over the top and left edges", pastTheEdges},
                     {"each beside the last", beside}, {"each around the last", growing}};

    const std::array<Point, 5> star = {{{20, 0}, {33, 30}, {0, 11}, {40, 11}, {7, 30}}};
    const Rect board = Rect::fromLTRB(0, 0, kWidth, kHeight);
    // Alternate filling leaves the star's centre out of the clip, so fills are cut in the middle
    // as well as at the edges.
    const raster::SpanRegion starClip = raster::PolygonRegion(star, raster::FillRule::Alternate, board);
    // Columns 0..18 on every row and columns 22..39 on rows 3..28, with columns 19..21 between
    // them left out.
    const raster::SpanRegion twoColumns = raster::SpanRegion::Combine(
        raster::RectRegion(Rect::fromLTRB(0, 0, 19, kHeight), board), raster::RectRegion(Rect::fromLTRB(22, 3, 40, 29), board),
        raster::SetOp::Or);
    const struct {
        const char* name;
        const raster::SpanRegion* region;
    } clips[] = {{"no clip", nullptr}, {"star clip", &starClip}, {"two-column clip", &twoColumns}};

    // Paints one sequence on a fresh board. With flushEach true, a Flush follows each RoundRect,
    // so no fill waits for the next; this is the fills painted in turn, the reference for the
    // held-back run.
    auto paint = [&](const std::vector<Fill>& fills, const raster::SpanRegion* clip, bool flushEach) {
        Board b(kWidth, kHeight);
        b.Draw().SelectClip(clip);
        // Colours in pairs, as a gradient paints them.
        for (size_t i = 0; i < fills.size(); ++i) {
            // Fill i gets 0x0F0F0F × (i / 2 + 1): fills 0 and 1 share 0x0F0F0F, and fills 2 and 3
            // share 0x1E1E1E. With 14 fills the largest is 0x696969, so no component carries into
            // the next.
            const TColor colour = TColor(0x000F0F0F * (i / 2 + 1));
            // The clear pen leaves only the brush, so the pixels come from the fills alone.
            b.Draw().RoundRect(fills[i].box, fills[i].corner, fills[i].corner, Pen(1, psClear), {colour, bsSolid});
            if (flushEach)
                b.Draw().Flush();
        }
        // Reads the board row by row so that the two vectors compare pixel by pixel.
        std::vector<uint32_t> pixels;
        for (int32_t y = 0; y < kHeight; ++y)
            for (int32_t x = 0; x < kWidth; ++x)
                pixels.push_back(b.Pixel(x, y));
        return pixels;
    };
    // Four sequences under three clips make twelve comparisons, each naming its sequence and clip
    // on failure.
    for (const auto& s : sequences)
        for (const auto& c : clips)
            EXPECT_EQ(paint(s.fills, c.region, false), paint(s.fills, c.region, true)) << s.name << ", " << c.name;
}
