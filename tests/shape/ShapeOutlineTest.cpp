// Outline coordinates of the shapes, case by case, at the sizes where their
// arithmetic is easy to get wrong: truncating halves, vanishing sixteenths and
// thirds, frames smaller than the pen, and legs measured by the other side.
#include "ShapePaint.h"

#include <gtest/gtest.h>

using namespace shape;
using namespace shapetest;

namespace {

// Placement fields run width, height, pen, left, top; kDefault is TjvShape's initial 65x65 with
// pen 1, at the origin.
const Placement kDefault{65, 65, 1, 0, 0};
// Pen 4 on 100x60 gives L=T=2, W=97, H=57, R=98, B=58, W4=24 and H4=14. The offset 10, 20 shows
// which expectations move with the control's position.
const Placement kWide{100, 60, 4, 10, 20};
// Pen 0, which the frame treats as pen 1, so the frame covers the whole 100x60.
const Placement kNoPen{100, 60, 0, 0, 0};
// Small enough that quarters vanish: W = 3 and W4 = 3/4 = 0.
const Placement kTiny{3, 3, 1, 0, 0};

// One polygon shape. The outline is the vertex list of its single Polygon call, in control
// coordinates. The silhouette is the region a gradient clips through where it differs from the
// outline, as for the cubes, roofs and pyramid, whose outlines retrace edges.
struct PolygonCase {
    const char* name;
    TjvShapeType shape;
    Placement at;
    std::vector<Point> outline;
    std::vector<Point> silhouette = {}; // the solids' region; empty: the outline's points
};

// Vertices follow the frame. For the launcher waggle (525x625, pen 4), L=2, W4=130 and H8=77 put
// the second point at (132, 79). On kWide, the right L-bar leg runs from R-H4=84 to R=98.
const PolygonCase kPolygonCases[] = {
    {"default waggle", jstWaggle, kDefault,
     {{0, 0}, {16, 8}, {32, 0}, {48, 8}, {64, 0}, {56, 16}, {64, 32}, {56, 48}, {64, 64}, {48, 56}, {32, 64},
      {16, 56}, {0, 64}, {8, 48}, {0, 32}, {8, 16}}},
    {"launcher waggle", jstWaggle, {525, 625, 4, 0, 0},
     {{2, 2}, {132, 79}, {263, 2}, {393, 79}, {523, 2}, {458, 157}, {523, 313}, {458, 468}, {523, 623},
      {393, 546}, {263, 623}, {132, 546}, {2, 623}, {67, 468}, {2, 313}, {67, 157}}},
    {"crossed valve", jstValve, kDefault, {{0, 0}, {64, 64}, {64, 0}, {0, 64}}},
    {"10x10 arrow right: the shaft has no thickness", jstArrowRight, {10, 10, 1, 3, -7},
     {{0, 5}, {7, 5}, {7, 0}, {9, 5}, {7, 9}, {7, 5}, {0, 5}}},
    {"10x10 arrow up: the shaft has no width", jstArrowUp, {10, 10, 1, 0, 0},
     {{5, 9}, {5, 2}, {0, 2}, {5, 0}, {9, 2}, {5, 2}, {5, 9}}},
    {"octagon narrower than 3 is the frame's rectangle", jstOctagon, {2, 10, 1, 0, 0},
     {{0, 0}, {1, 0}, {1, 3}, {1, 6}, {1, 9}, {0, 9}, {0, 6}, {0, 3}}},
    {"triangle apex nearer R on an even width", jstTriangleUp, {64, 64, 1, 0, 0}, {{32, 0}, {63, 63}, {0, 63}}},
    {"house on a frame smaller than the pen", jstHouse, {1, 1, 4, 0, 0},
     {{1, 2}, {-1, 1}, {-1, -1}, {2, -1}, {2, 1}}},
    {"U bar up", jstUBarUp, kWide, {{2, 2}, {2, 58}, {98, 58}, {98, 2}, {74, 2}, {74, 44}, {26, 44}, {26, 2}}},
    {"H bar", jstHBar, kWide,
     {{2, 2}, {26, 2}, {26, 16}, {74, 16}, {74, 2}, {98, 2}, {98, 58}, {74, 58}, {74, 44}, {26, 44}, {26, 58},
      {2, 58}}},
    {"L bar up right: right leg H4 wide", jstLBarUpRight, kWide,
     {{2, 2}, {98, 2}, {98, 58}, {84, 58}, {84, 16}, {2, 16}}},
    {"L bar right: starts on the right, leg H4 wide", jstLBarRight, kWide,
     {{98, 2}, {98, 58}, {2, 58}, {2, 44}, {84, 44}, {84, 2}}},
    {"Z narrower than 3: the diagonal runs both ways on one line", jstZ, {2, 20, 1, 0, 0},
     {{0, 0}, {0, 5}, {1, 5}, {0, 14}, {0, 19}, {1, 19}, {1, 14}, {0, 14}, {1, 5}, {1, 0}}},
    {"matta passes the centre four times", jstMatta, kDefault,
     {{0, 0}, {0, 16}, {32, 32}, {0, 48}, {0, 64}, {16, 64}, {32, 32}, {48, 64}, {64, 64}, {64, 48}, {32, 32},
      {64, 16}, {64, 0}, {48, 0}, {32, 32}, {16, 0}}},
    {"cube up right", jstCubeUpRight, {65, 65, 1, 10, 20},
     {{43, 21}, {0, 21}, {0, 64}, {43, 64}, {43, 21}, {64, 0}, {64, 43}, {43, 64}, {43, 21}, {0, 21}, {21, 0},
      {64, 0}},
     {{0, 64}, {43, 64}, {64, 43}, {64, 0}, {21, 0}, {0, 21}}},
    {"half cube reaches up to B-2*H3 only", jstCubeHalf, kDefault,
     {{43, 43}, {0, 43}, {0, 64}, {43, 64}, {43, 43}, {64, 22}, {64, 43}, {43, 64}, {43, 43}, {0, 43}, {21, 22},
      {64, 22}},
     {{0, 64}, {43, 64}, {64, 43}, {64, 22}, {21, 22}, {0, 43}}},
    {"roof left", jstRoofLeft, kDefault,
     {{0, 21}, {0, 64}, {43, 64}, {0, 21}, {21, 0}, {64, 43}, {43, 64}},
     {{0, 21}, {0, 64}, {43, 64}, {64, 43}, {21, 0}}},
    {"pyramid", jstPyramid, kDefault,
     {{43, 64}, {32, 0}, {0, 64}, {43, 64}, {64, 43}, {32, 0}},
     {{0, 64}, {43, 64}, {64, 43}, {32, 0}}},
};

} // namespace

// Without a gradient, a polygon shape paints exactly one Polygon call. With a gradient, the first
// call builds the clip region from the silhouette shifted by the placement's left and top, and the
// last call redraws the unshifted outline; for example, cube up right's region starts at (0+10,
// 64+20) = (10, 84).
TEST(ShapeOutline, PolygonsDrawTheirVerticesAndClipThroughTheSameOrTheSilhouetteShifted)
{
    for (const auto& c : kPolygonCases) {
        SCOPED_TRACE(c.name);
        const std::string outline = "Polygon " + PointList(c.outline);
        const auto plain = PaintShape(c.shape, c.at, false);
        // Only one call is made, because byUser is on with no hook, so no caption follows the
        // shape.
        ASSERT_EQ(plain.size(), 1u);
        EXPECT_EQ(Request(plain[0]), outline);

        const auto& silhouette = c.silhouette.empty() ? c.outline : c.silhouette;
        const auto filled = PaintShape(c.shape, c.at, true);
        // Region lines carry no pen or brush state, so the whole line is compared. r1 names the
        // region and WINDING is its polygon fill mode.
        EXPECT_EQ(filled.front(), "CreatePolygonRgn r1 WINDING " + PointList(silhouette, c.at.left, c.at.top));
        EXPECT_EQ(Request(filled.back()), outline);
    }
}

// Shapes built from rectangles, ellipses and pies are listed call by call, in paint order. On
// kWide the frame's inner box is inset by W4=24 and H4=14, giving 26 16 74 44. The narrow frame's
// box is inset by W8=12 and H8=7, giving 14 9 86 51.
TEST(ShapeOutline, BoxAndRoundShapesDrawTheirCallsInOrder)
{
    // Box shapes and frames disagree on the far corner. With kNoPen the rectangle ends at R+1, B+1
    // = 100 60, while the frame ends at R, B = 99 59. The torus on kTiny draws its hole as the
    // whole ellipse because W4 and H4 are 0.
    struct Case {
        const char* name;
        TjvShapeType shape;
        Placement at;
        // Each call without its pen and brush state, as Request returns it.
        std::vector<std::string> calls;
    } cases[] = {
        {"frame ends on R and B", jstFrame, kWide, {"Rectangle 2 2 98 58", "Rectangle 26 16 74 44"}},
        {"narrow frame has the larger opening", jstFrameNarrow, kWide, {"Rectangle 2 2 98 58", "Rectangle 14 9 86 51"}},
        {"pen 0 rectangle", jstRectangle, kNoPen, {"Rectangle 0 0 100 60"}},
        {"pen 0 frame", jstFrame, kNoPen, {"Rectangle 0 0 99 59", "Rectangle 25 15 74 44"}},
        {"bowl left", jstBowlLeft, kWide, {"Pie 2 2 99 59 50 2 50 59"}},
        {"bowl right", jstBowlRight, kWide, {"Pie 2 2 99 59 50 59 50 2"}},
        {"bowl down", jstBowlDown, kWide, {"Pie 2 2 99 59 2 30 99 30"}},
        {"bowl up", jstBowlUp, kWide, {"Pie 2 2 99 59 99 30 2 30"}},
        {"cloud left", jstCloudLeft, kWide, {"Ellipse 2 2 74 44", "Ellipse 26 16 98 58"}},
        {"cloud right", jstCloudRight, kWide, {"Ellipse 26 2 98 44", "Ellipse 2 16 74 58"}},
        {"double oval", jstDoubleOval, kWide, {"Ellipse 2 2 50 58", "Ellipse 50 2 98 58"}},
        {"double oval vertical", jstDoubleOvalV, kWide, {"Ellipse 2 2 98 30", "Ellipse 2 30 98 58"}},
        {"torus", jstTorus, kWide, {"Ellipse 2 2 98 58", "Ellipse 26 16 74 44"}},
        {"torus below 4: the hole is the whole ellipse", jstTorus, kTiny, {"Ellipse 0 0 2 2", "Ellipse 0 0 2 2"}},
        {"two holes across", jst2HoleHoriz, kWide,
         {"Ellipse 2 2 98 58", "Ellipse 14 16 38 44", "Ellipse 62 16 86 44"}},
        {"two holes down", jst2HoleVert, kWide, {"Ellipse 2 2 98 58", "Ellipse 26 9 74 23", "Ellipse 26 37 74 51"}},
        {"pistache top: ellipse before rectangle", jstPistacheTop, kWide,
         {"Ellipse 2 2 98 58", "Rectangle 2 30 98 58"}},
        {"pistache right", jstPistacheRight, kWide, {"Ellipse 2 2 98 58", "Rectangle 2 2 50 58"}},
        {"one hole", jst1Hole, kWide, {"Rectangle 2 2 98 58", "Ellipse 26 16 74 44"}},
        {"one big hole", jst1HoleBig, kWide, {"Rectangle 2 2 98 58", "Ellipse 14 9 86 51"}},
        {"flower", jstflower, kWide,
         {"Ellipse 2 21 50 39", "Ellipse 34 2 66 30", "Ellipse 50 21 98 39", "Ellipse 34 30 66 58"}},
    };
    // A fresh paint per case, with the gradient off, so the list holds only the shape's own calls.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> calls;
        for (const auto& line : PaintShape(c.shape, c.at, false))
            calls.push_back(Request(line));
        // Comparing whole vectors checks the count and order of the calls as well as their
        // coordinates.
        EXPECT_EQ(calls, c.calls);
    }
}
