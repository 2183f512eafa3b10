/*
 * Tests of QtCanvas, each of which paints through a Surface and then checks single pixels, whole
 * images or the region that the paint changed. PaintedBy wraps the common paint-then-collect step,
 * and MirrorsAcrossColumn checks a painted region for left-right symmetry. Figures are checked
 * against their boxes, pens against their widths, styles and raster modes, hatches against the
 * origin they repeat from, and regions against clipping, combining and fill rules. When Paint is
 * given a position and size, it paints a control placed at that position inside a larger parent
 * surface, so the control's coordinates and the parent's differ by that position.
 */
#include "Surface.h"
#include "raster/HatchPatterns.h"

#include <gtest/gtest.h>

#include <array>

using namespace shape;
using qtshape::QtCanvas;
using qtshape::test::Rows;
using qtshape::test::SamePixels;
using qtshape::test::Surface;

namespace {

// The pixels that `draw` paints on an empty surface of `size`.
QRegion PaintedBy(QSize size, const std::function<void(QtCanvas&)>& draw)
{
    // A fresh surface for each call, so the returned region holds only what this one draw changed.
    Surface s(size);
    s.Paint(draw);
    return s.Painted();
}

// Whether a region is its own mirror image across the vertical line through `axisTimesTwo / 2`.
bool MirrorsAcrossColumn(const QRegion& region, int axisTimesTwo)
{
    // Each rectangle's columns l..r map to axisTimesTwo-r..axisTimesTwo-l. With 23, column 0 maps
    // to 23 and column 1 to 22, which mirrors about 11.5, the middle of columns 0..23.
    QRegion mirrored;
    for (const QRect& r : region)
        mirrored += QRect(QPoint(axisTimesTwo - r.right(), r.top()), QPoint(axisTimesTwo - r.left(), r.bottom()));
    // The symmetric difference is empty only when the mirrored set and the original hold exactly
    // the same pixels.
    return (mirrored ^ region).isEmpty();
}

} // namespace

// The art pins every pixel: for Rectangle(1,1,7,6) the outline spans columns 1..6 and rows 1..5,
// so columns 7..8 and rows 6..7 stay background.
TEST(QtCanvasPictures, SmallRequestsCoverExactlyThesePixels)
{
    // '#' the black pen, 'o' the red brush, '.' the white background.
    struct Case {
        const char* name;
        QSize size;
        std::function<void(QtCanvas&)> draw;
        std::string art;
    } cases[] = {
        {"Rectangle: outline on the box without its right and bottom edges, brush inside", QSize(9, 8),
         [](QtCanvas& c) { c.Rectangle(Rect::fromLTRB(1, 1, 7, 6)); },
         Rows({
             ".........",
             ".######..",
             ".#oooo#..",
             ".#oooo#..",
             ".#oooo#..",
             ".######..",
             ".........",
             ".........",
         })},
    };
    // Each case gets its own surface, so one case's pixels cannot leak into the next.
    for (const auto& k : cases) {
        Surface s(k.size);
        s.Paint(k.draw);
        EXPECT_EQ(s.Art(), k.art) << k.name;
    }
}

// The box's right and bottom are exclusive: a box from 0 to 10 covers pixels 0..9, which is
// QRect(0, 0, 10, 10).
TEST(QtCanvasFigures, RectangleOfTenCoversColumnsAndRowsZeroToNine)
{
    const QRegion painted = PaintedBy(QSize(12, 12), [](QtCanvas& c) {
        c.Brush().Style = bsClear;
        c.Rectangle(Rect::fromLTRB(0, 0, 10, 10));
    });
    EXPECT_EQ(painted.boundingRect(), QRect(0, 0, 10, 10));
    EXPECT_FALSE(painted.contains(QPoint(1, 1))) << "a clear brush leaves the inside alone";
}

// Every figure is drawn with its outline on the box's edge, so each one reaches the same bounding
// rectangle.
TEST(QtCanvasFigures, EveryFigureFitsItsBoxTouchingAllFourSides)
{
    const Rect box = Rect::fromLTRB(2, 1, 15, 12); // pixels 2..14 and 1..11
    struct Case {
        const char* name;
        std::function<void(QtCanvas&)> draw;
    } cases[] = {
        {"Ellipse", [&](QtCanvas& c) { c.Ellipse(box); }},
        {"RoundRect", [&](QtCanvas& c) { c.RoundRect(box, 6, 4); }},
        {"Pie whole", [&](QtCanvas& c) { c.Pie(box, {8, 0}, {8, 0}); }},
        {"Rectangle", [&](QtCanvas& c) { c.Rectangle(box); }},
    };
    for (const auto& k : cases) {
        const QRegion painted = PaintedBy(QSize(18, 14), k.draw);
        EXPECT_EQ(painted.boundingRect(), QRect(QPoint(2, 1), QPoint(14, 11))) << k.name;
    }
}

TEST(QtCanvasFigures, AnEmptyBoxDrawsNothingAndAnInvertedBoxIsNormalised)
{
    // Left equals right (3 and 3), so the box has zero width and nothing at all is painted.
    EXPECT_TRUE(PaintedBy(QSize(8, 8), [](QtCanvas& c) { c.Ellipse(Rect::fromLTRB(3, 1, 3, 6)); }).isEmpty());
    // The box with its corners swapped must paint exactly what the ordered box paints.
    EXPECT_TRUE(SamePixels(PaintedBy(QSize(8, 8), [](QtCanvas& c) { c.Rectangle(Rect::fromLTRB(6, 5, 1, 1)); }),
                           PaintedBy(QSize(8, 8), [](QtCanvas& c) { c.Rectangle(Rect::fromLTRB(1, 1, 6, 5)); })));
}

TEST(QtCanvasFigures, PieRunsCounterclockwiseFromTheStartRayToTheEndRay)
{
    const Rect box = Rect::fromLTRB(0, 0, 11, 11); // centre (5, 5)
    struct Case {
        const char* name;
        Point start, end;
        QRect half; // where every painted pixel must lie
    } cases[] = {
        {"top to bottom: left half", {5, 0}, {5, 10}, QRect(QPoint(0, 0), QPoint(5, 10))},
        {"bottom to top: right half", {5, 10}, {5, 0}, QRect(QPoint(5, 0), QPoint(10, 10))},
        {"right to left: top half", {10, 5}, {0, 5}, QRect(QPoint(0, 0), QPoint(10, 5))},
        {"left to right: bottom half", {0, 5}, {10, 5}, QRect(QPoint(0, 5), QPoint(10, 10))},
    };
    // The two radii pass through the centre (5, 5), so the half includes the centre column or row.
    // For example, the left half takes columns 0..5.
    for (const auto& k : cases) {
        const QRegion painted = PaintedBy(QSize(12, 12), [&](QtCanvas& c) { c.Pie(box, k.start, k.end); });
        EXPECT_TRUE((painted - QRegion(k.half)).isEmpty()) << k.name;
        // Equal bounding rectangles show that the slice fills its whole half, not just part of it.
        EXPECT_EQ(painted.boundingRect(), k.half) << k.name << ": the half is drawn whole";
    }
}

TEST(QtCanvasFigures, PolygonFillsByTheAlternateRule)
{
    // A five-pointed star: its centre is crossed twice, so alternate filling leaves it out.
    const std::array<Point, 5> star = {{{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}}};
    Surface s(QSize(22, 22));
    s.Paint([&](QtCanvas& c) {
        // A clear pen leaves only the brush, so the checked pixels test the fill rule alone.
        c.Pen().Style = psClear;
        c.Polygon(star);
    });
    // Pixel (10, 10) lies in the star's inner pentagon, which the crossing edges enclose twice.
    EXPECT_EQ(s.Pixel(10, 10), 0xFFFFFFu) << "the doubly covered centre stays empty";
    EXPECT_EQ(s.Pixel(10, 3), 0xFF0000u) << "a point of the star is filled";
}

TEST(QtCanvasPens, WidthsZeroAndOneDrawTheSamePixels)
{
    const std::array<Point, 4> quad = {{{1, 1}, {14, 3}, {11, 12}, {2, 9}}};
    const std::function<void(QtCanvas&)> figures[] = {
        [](QtCanvas& c) { c.Rectangle(Rect::fromLTRB(1, 2, 13, 11)); },
        [](QtCanvas& c) { c.Ellipse(Rect::fromLTRB(1, 2, 13, 11)); },
        [](QtCanvas& c) { c.RoundRect(Rect::fromLTRB(1, 2, 13, 11), 5, 5); },
        [](QtCanvas& c) { c.Pie(Rect::fromLTRB(1, 2, 13, 11), {13, 2}, {1, 11}); },
        [&](QtCanvas& c) { c.Polygon(quad); },
    };
    // A fresh pair of surfaces for each figure, so each comparison covers just that figure.
    for (size_t i = 0; i < std::size(figures); ++i) {
        Surface zero(QSize(16, 14)), one(QSize(16, 14));
        zero.Paint([&](QtCanvas& c) { c.Pen().Width = 0; figures[i](c); });
        one.Paint([&](QtCanvas& c) { c.Pen().Width = 1; figures[i](c); });
        // The whole images must be equal, which is stricter than comparing painted regions.
        EXPECT_EQ(zero.Image(), one.Image()) << "figure " << i;
    }
}

TEST(QtCanvasPens, WidePensAreCentredSoTheControlsFrameFillsTheControl)
{
    // The control's frame for a 24 x 24 control and pen width w: the box
    // (w/2, w/2, w/2 + 24 - w + 1, ...), whose outline must reach every edge and no further.
    for (int w : {2, 3, 4, 5, 8}) {
        // For w = 4: l = 2 and the box is (2, 2, 23, 23). The wide pen spreads about that path
        // until it reaches columns and rows 0..23.
        const int l = w / 2;
        const Rect box = Rect::fromLTRB(l, l, l + 24 - w + 1, l + 24 - w + 1);
        const QRegion painted = PaintedBy(QSize(28, 28), [&](QtCanvas& c) {
            c.Pen().Width = w;
            c.Brush().Style = bsClear;
            c.Rectangle(box);
        });
        EXPECT_EQ(painted.boundingRect(), QRect(0, 0, 24, 24)) << "width " << w;
        // The left side must cover columns 0..w-1 at the middle row.
        EXPECT_TRUE(painted.contains(QRect(0, 12, w, 1))) << "width " << w << ": the left side is w pixels thick";
        // With a clear brush, column w is already inside the frame and must stay unpainted.
        EXPECT_FALSE(painted.contains(QPoint(w, 12))) << "width " << w;
        // Symmetry about column 11.5 shows that the right side is as thick as the left.
        EXPECT_TRUE(MirrorsAcrossColumn(painted, 23)) << "width " << w;
    }
}

TEST(QtCanvasPens, InsideFramePenKeepsTheOutlineInsideTheBox)
{
    const QRegion painted = PaintedBy(QSize(20, 20), [](QtCanvas& c) {
        c.Pen().Width = 4;
        c.Pen().Style = psInsideFrame;
        c.Ellipse(Rect::fromLTRB(2, 3, 17, 15));
    });
    // The box (2, 3, 17, 15) covers pixels 2..16 and 3..14: with an inside-frame pen, the wide
    // outline stays within that.
    EXPECT_EQ(painted.boundingRect(), QRect(QPoint(2, 3), QPoint(16, 14)));
}

TEST(QtCanvasPens, ClearPenDrawsNoOutline)
{
    const QRegion painted = PaintedBy(QSize(10, 10), [](QtCanvas& c) {
        c.Pen().Style = psClear;
        c.Brush().Style = bsClear;
        c.Ellipse(Rect::fromLTRB(0, 0, 10, 10));
    });
    // With neither an outline nor a fill, the call must change no pixel.
    EXPECT_TRUE(painted.isEmpty());
}

TEST(QtCanvasPens, XorTouchesEveryPixelOfTheFigureOnceAndTwiceRestoresIt)
{
    // A background of two colours, so that a double touch would show anywhere.
    Surface s(QSize(12, 12), Qt::white);
    s.FillBackground(QRect(6, 0, 6, 12), QColor(0x20, 0x40, 0x60));
    const QImage before = s.Image();
    auto draw = [](QtCanvas& c) {
        // XOR with the pen colour flips those bits of the pixel below; drawing the same figure
        // again flips them back.
        c.Pen() = PenState{RGB(0xFF, 0x0F, 0x00), 1, psSolid, pmXor};
        c.Brush() = BrushState{RGB(0x00, 0xF0, 0x0F), bsSolid};
        c.Rectangle(Rect::fromLTRB(1, 1, 11, 11));
    };
    s.Paint(draw);
    // Masked to 24 bits so that the alpha byte of pixel() does not take part in the comparison.
    auto xored = [&](int x, int y, QRgb with) { return (before.pixel(x, y) ^ with) & 0xFFFFFFu; };
    // The outline pixels must get only the pen colour; if the brush also touched them, the result
    // would differ.
    EXPECT_EQ(s.Pixel(1, 1), xored(1, 1, 0xFF0F00)) << "corner: the pen once";
    EXPECT_EQ(s.Pixel(10, 5), xored(10, 5, 0xFF0F00)) << "right side: the pen once";
    EXPECT_EQ(s.Pixel(2, 2), xored(2, 2, 0x00F00F)) << "inside next to the outline: the brush once";
    EXPECT_EQ(s.Pixel(8, 6), xored(8, 6, 0x00F00F)) << "inside: the brush once";
    EXPECT_EQ(s.Pixel(0, 0), 0xFFFFFFu) << "outside: untouched";
    // A second identical paint must undo the first exactly, pixel for pixel, across both
    // background colours.
    s.Paint(draw);
    EXPECT_EQ(s.Image(), before);
}

// Over white: pmNotCopy inverts the source (black gives 0xFFFFFF, red gives 0x00FFFF), pmNot
// inverts the white below to black, pmMask ANDs the source with white and so keeps it. FillRect
// stays red in every case.
TEST(QtCanvasPens, ModesActOnOutlineAndInsideButNotOnFillRect)
{
    struct Case {
        const char* name;
        TPenMode mode;
        QRgb outline, inside, fillRect; // over a white background
    } cases[] = {
        {"pmCopy", pmCopy, 0x000000, 0xFF0000, 0xFF0000},
        {"pmNotCopy", pmNotCopy, 0xFFFFFF, 0x00FFFF, 0xFF0000},
        {"pmNot", pmNot, 0x000000, 0x000000, 0xFF0000},
        {"pmNop", pmNop, 0xFFFFFF, 0xFFFFFF, 0xFF0000},
        {"pmMask", pmMask, 0x000000, 0xFF0000, 0xFF0000},
        {"pmBlack", pmBlack, 0x000000, 0x000000, 0xFF0000},
    };
    for (const auto& k : cases) {
        Surface s(QSize(12, 6));
        s.Paint([&](QtCanvas& c) {
            c.Pen().Mode = k.mode;
            // The rectangle covers pixels 0..4, so (0, 2) is on its outline and (2, 2) is inside.
            c.Rectangle(Rect::fromLTRB(0, 0, 5, 5));
            // FillRect covers pixels 6..10, so (8, 2) lies inside it and away from the rectangle.
            c.FillRect(Rect::fromLTRB(6, 0, 11, 5));
        });
        EXPECT_EQ(s.Pixel(0, 2), k.outline) << k.name;
        EXPECT_EQ(s.Pixel(2, 2), k.inside) << k.name;
        EXPECT_EQ(s.Pixel(8, 2), k.fillRect) << k.name;
    }
}

TEST(QtCanvasPens, ModesCombineOnlyTheLinesOfAHatch)
{
    Surface s(QSize(12, 3), QColor(0x20, 0x40, 0x60));
    s.Paint([](QtCanvas& c) {
        c.Pen() = PenState{clBlack, 1, psClear, pmNot};
        c.Brush() = BrushState{clRed, bsVertical};
        c.Rectangle(Rect::fromLTRB(0, 0, 13, 4)); // pixels 0..11, 0..2
    });
    for (int x = 0; x < 12; ++x)
        EXPECT_EQ(s.Pixel(x, 1), x % 8 == 4 ? 0xDFBF9Fu : 0x204060u) << "column " << x;
}

// The hatch patterns are the rasteriser's (pinned in its own tests); what the
// Qt backend adds is the origin they repeat from: the parent's, whether the
// device is the control or its parent.
TEST(QtCanvasBrushes, HatchesRepeatFromTheParentsOriginWhicheverTheDevice)
{
    // The control's place in the parent. It offsets the hatch lookup by (3, 5) below.
    const QPoint position(3, 5);
    const TBrushStyle styles[] = {bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross};
    // Both cover pixels 0..15: a FillRect, and a clear-pen Rectangle one larger.
    const std::function<void(QtCanvas&)> requests[] = {
        [](QtCanvas& c) { c.FillRect(Rect::fromLTRB(0, 0, 16, 16)); },
        [](QtCanvas& c) {
            c.Pen().Style = psClear;
            c.Rectangle(Rect::fromLTRB(0, 0, 17, 17));
        },
    };
    auto check = [&](TBrushStyle style, const std::function<void(QtCanvas&)>& request) {
        auto draw = [&](QtCanvas& c) {
            c.Brush() = BrushState{clRed, style};
            request(c);
        };
        // As a child widget paints: the device is the control.
        Surface device(QSize(16, 16), Qt::white);
        // The device surface is just the control's size, so its pixels are in control coordinates.
        device.PaintAsDevice(draw, position);
        // As the gallery paints: the device is the parent.
        Surface parent(QSize(19, 21), Qt::white);
        // The parent is 19 x 21, which is the 16 x 16 control plus the (3, 5) offset.
        parent.Paint(draw, position, QSize(16, 16));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // The pattern is looked up at parent coordinates, so both surfaces must show the
                // same phase.
                const QRgb expected = raster::HatchCovers(style, x + 3, y + 5) ? 0xFF0000u : 0xFFFFFFu;
                // ASSERT stops at the first wrong pixel, so one mismatch does not flood the output
                // with 256 failures.
                ASSERT_EQ(device.Pixel(x, y), expected) << BrushStyleName(style) << " at " << x << ',' << y;
                ASSERT_EQ(parent.Pixel(x + 3, y + 5), expected) << BrushStyleName(style) << " at " << x << ',' << y;
            }
    };
    for (const auto& request : requests)
        for (TBrushStyle style : styles)
            check(style, request);
}

TEST(QtCanvasRegions, ClipRegionIsInTheParentsCoordinates)
{
    Surface s(QSize(20, 20));
    s.Paint(
        [](QtCanvas& c) {
            // The control sits at (6, 4) with size 10 x 10, so it covers parent pixels 6..15 by
            // 4..13. The region lies inside it.
            const Region r = c.CreateRectRgn(Rect::fromLTRB(8, 6, 11, 9)); // parent pixels 8..10, 6..8
            c.SelectClipRgn(r);
            c.DeleteObject(r); // the clip keeps its own copy
            // A fill far larger than the control shows what the clip alone lets through.
            c.FillRect(Rect::fromLTRB(-50, -50, 50, 50));
        },
        QPoint(6, 4), QSize(10, 10));
    EXPECT_TRUE(SamePixels(s.Painted(), QRegion(QRect(QPoint(8, 6), QPoint(10, 8)))));
}

TEST(QtCanvasRegions, NoClipRegionStillKeepsPaintInsideTheControl)
{
    Surface s(QSize(20, 20));
    s.Paint(
        [](QtCanvas& c) {
            const Region r = c.CreateRectRgn(Rect::fromLTRB(0, 0, 1, 1));
            c.SelectClipRgn(r);
            // An empty Region handle drops the clip. The expected pixels show that paint is still
            // bounded by the control, parent 6..15 by 4..11.
            c.SelectClipRgn(Region{});
            c.DeleteObject(r);
            c.FillRect(Rect::fromLTRB(-50, -50, 50, 50));
            c.Ellipse(Rect::fromLTRB(-20, -20, 30, 30));
        },
        QPoint(6, 4), QSize(10, 8));
    EXPECT_TRUE(SamePixels(s.Painted(), QRegion(QRect(6, 4, 10, 8))));
}

TEST(QtCanvasRegions, CombineModesGiveTheirSetOperations)
{
    // In the parent: a covers columns 2..7 and b columns 5..10 of row 10;
    // the control spans columns 2..13 of that row.
    struct Case {
        const char* name;
        TCombineMode mode;
        QRegion painted;
    } cases[] = {
        {"RGN_AND", RGN_AND, QRegion(5, 10, 3, 1)},
        {"RGN_OR", RGN_OR, QRegion(2, 10, 9, 1)},
        {"RGN_XOR", RGN_XOR, QRegion(2, 10, 3, 1) + QRegion(8, 10, 3, 1)},
        {"RGN_DIFF", RGN_DIFF, QRegion(2, 10, 3, 1)},
        {"RGN_COPY", RGN_COPY, QRegion(2, 10, 6, 1)},
    };
    for (const auto& k : cases) {
        Surface s(QSize(16, 12));
        s.Paint(
            [&](QtCanvas& c) {
                // An empty region that CombineRgn writes its result into.
                const Region dest = c.CreateRectRgn(Rect::fromLTRB(0, 0, 0, 0));
                const Region a = c.CreateRectRgn(Rect::fromLTRB(2, 10, 8, 11));
                const Region b = c.CreateRectRgn(Rect::fromLTRB(5, 10, 11, 11));
                // RGN_COPY takes a alone, which gives columns 2..7. RGN_DIFF keeps the part of a
                // outside b, which gives columns 2..4.
                c.CombineRgn(dest, a, b, k.mode);
                c.SelectClipRgn(dest);
                // In control coordinates, columns 0..11 are parent columns 2..13, the whole
                // control row, so only the clip decides what gets painted.
                c.FillRect(Rect::fromLTRB(0, 0, 12, 1));
            },
            QPoint(2, 10), QSize(12, 1));
        EXPECT_TRUE(SamePixels(s.Painted(), k.painted)) << k.name;
    }
}

// A region leaves out its box's right column and bottom row; a clear-pen
// figure fills its whole box (a Rectangle excepted).
TEST(QtCanvasRegions, ShapedRegionsOneLargerCoverWhatTheClearPenFigureFills)
{
    // Each region below is the control's figure box shifted by this offset. For example, the
    // ellipse box (1, 1, 19, 14) becomes (6, 4, 24, 17), then one larger on the right and bottom:
    // (6, 4, 25, 18).
    const QPoint at(5, 3);
    const std::array<Point, 6> points = {{{1, 0}, {17, 2}, {10, 8}, {19, 14}, {0, 13}, {6, 6}}};
    struct Case {
        const char* name;
        std::function<Region(QtCanvas&)> region; // in the parent's coordinates
        std::function<void(QtCanvas&)> figure;   // in the control's
    } cases[] = {
        {"elliptic", [&](QtCanvas& c) { return c.CreateEllipticRgn(Rect::fromLTRB(6, 4, 25, 18)); },
         [](QtCanvas& c) { c.Ellipse(Rect::fromLTRB(1, 1, 19, 14)); }},
        {"round rectangle", [&](QtCanvas& c) { return c.CreateRoundRectRgn(Rect::fromLTRB(6, 4, 25, 18), 8, 6); },
         [](QtCanvas& c) { c.RoundRect(Rect::fromLTRB(1, 1, 19, 14), 8, 6); }},
        {"polygon",
         [&](QtCanvas& c) {
             // Polygon points are shifted by the control's position because regions are given in
             // the parent's coordinates.
             std::array<Point, 6> shifted = points;
             for (Point& p : shifted)
                 p = {p.x + at.x(), p.y + at.y()};
             return c.CreatePolygonRgn(shifted, ALTERNATE);
         },
         [&](QtCanvas& c) { c.Polygon(points); }},
    };
    for (const auto& k : cases) {
        Surface clipped(QSize(30, 22)), drawn(QSize(30, 22));
        clipped.Paint(
            [&](QtCanvas& c) {
                c.SelectClipRgn(k.region(c));
                // The fill covers the whole 25 x 19 control, so the painted pixels are exactly the
                // region clipped to the control.
                c.FillRect(Rect::fromLTRB(0, 0, 25, 19));
            },
            at, QSize(25, 19));
        drawn.Paint(
            [&](QtCanvas& c) {
                c.Pen().Style = psClear;
                k.figure(c);
            },
            at, QSize(25, 19));
        // This guards the comparison below against passing when both regions are empty.
        EXPECT_FALSE(drawn.Painted().isEmpty()) << k.name;
        EXPECT_TRUE(SamePixels(clipped.Painted(), drawn.Painted())) << k.name;
    }
}

TEST(QtCanvasRegions, PolygonRegionsUseTheirFillMode)
{
    const std::array<Point, 5> star = {{{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}}};
    for (TFillMode mode : {WINDING, ALTERNATE}) {
        Surface s(QSize(22, 22));
        s.Paint([&](QtCanvas& c) {
            // The same star as above. Under WINDING its doubly enclosed centre is inside; under
            // ALTERNATE it is outside.
            c.SelectClipRgn(c.CreatePolygonRgn(star, mode));
            c.FillRect(Rect::fromLTRB(0, 0, 22, 22));
        });
        EXPECT_EQ(s.Pixel(10, 10), mode == WINDING ? 0xFF0000u : 0xFFFFFFu) << FillModeName(mode);
    }
}

TEST(QtCanvasRegions, UnknownHandlesChangeNothing)
{
    Surface s(QSize(6, 6));
    s.Paint([](QtCanvas& c) {
        // The handle is deleted before any use, so each call below receives a handle that no
        // longer names a region.
        const Region r = c.CreateRectRgn(Rect::fromLTRB(0, 0, 2, 2));
        c.DeleteObject(r);
        c.SelectClipRgn(r);                                  // deleted: the clip stays the control
        c.CombineRgn(Region{99}, r, r, RGN_OR);              // nothing to combine into
        c.FillRect(Rect::fromLTRB(0, 0, 6, 6));
    });
    // The whole 6 x 6 control is filled, so neither the select nor the combine left a clip behind.
    EXPECT_TRUE(SamePixels(s.Painted(), QRegion(0, 0, 6, 6)));
}
