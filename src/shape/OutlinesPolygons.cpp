// Polygon shapes: one closed polygon each, the clip region from the same
// points moved by the control's position.
#include "TjvShape.h"

#include "BoxPart.h"
#include "ShapeFrame.h"

namespace shape {

namespace {

using namespace frame;

// Each shape's vertices in drawing order; the first is where the outline starts.

constexpr FramePoint kValves[][4] = {
    {{L, T}, {R, B}, {R, T}, {L, B}}, // jstValve: crosses itself in the centre
    {{L, T}, {R, T}, {L, B}, {R, B}}, // jstValveUp: an hourglass
};

// A pentagon with its apex at the top centre and straight walls from T+H2 down to B; with H = 60
// the eaves sit at T+30.
constexpr FramePoint kHouse[5] = {{L + W2, T}, {R, T + H2}, {R, B}, {L, B}, {L, T + H2}};

// Rows must stay in the order jstTriangleRight, Up, Left, Down, because DrawTriangle picks a row
// by Shape() minus jstTriangleRight.
constexpr FramePoint kTriangles[][3] = {
    {{L, T}, {R, T + H2}, {L, B}},      // jstTriangleRight
    {{L + W2, T}, {R, B}, {L, B}},      // jstTriangleUp
    {{R, T}, {R, B}, {L, T + H2}},      // jstTriangleLeft
    {{L, T}, {R, T}, {L + W2, B}},      // jstTriangleDown
};

// Seven points each: a shaft 2*H16 (or 2*W16) thick around the centre line, and a head filling the
// last quarter. For W = 100 and H = 64, the right arrow's shaft runs from T+28 to T+36 and its
// head starts at R-25.
constexpr FramePoint kArrows[][7] = {
    // jstArrowRight
    {{L, T + H2 - H16}, {R - W4, T + H2 - H16}, {R - W4, T}, {R, T + H2}, {R - W4, B},
     {R - W4, T + H2 + H16}, {L, T + H2 + H16}},
    // jstArrowUp
    {{L + W2 - W16, B}, {L + W2 - W16, T + H4}, {L, T + H4}, {L + W2, T}, {R, T + H4},
     {L + W2 + W16, T + H4}, {L + W2 + W16, B}},
    // jstArrowLeft
    {{R, T + H2 - H16}, {L + W4, T + H2 - H16}, {L + W4, T}, {L, T + H2}, {L + W4, B},
     {L + W4, T + H2 + H16}, {R, T + H2 + H16}},
    // jstArrowDown
    {{L + W2 - W16, T}, {L + W2 - W16, B - H4}, {L, B - H4}, {L + W2, B}, {R, B - H4},
     {L + W2 + W16, B - H4}, {L + W2 + W16, T}},
};

constexpr FramePoint kDiamond[4] = {{L + W2, T}, {R, T + H2}, {L + W2, B}, {L, T + H2}};

// The corners are cut a third of each side deep; with W = 90 the top edge runs from L+30 to R-30.
constexpr FramePoint kOctagon[8] = {
    {L + W3, T}, {R - W3, T}, {R, T + H3}, {R, B - H3}, {R - W3, B}, {L + W3, B}, {L, B - H3}, {L, T + H3},
};

// The box corners are joined through edge midpoints pulled a quarter inwards, giving four points.
constexpr FramePoint k4Point[8] = {
    {L, T}, {L + W2, T + H4}, {R, T}, {R - W4, T + H2}, {R, B}, {L + W2, B - H4}, {L, B}, {L + W4, T + H2},
};

constexpr FramePoint kHexagons[][6] = {
    {{L + W2, T}, {R, T + H4}, {R, B - H4}, {L + W2, B}, {L, B - H4}, {L, T + H4}}, // jstHexagon
    {{L + W4, T}, {R - W4, T}, {R, T + H2}, {R - W4, B}, {L + W4, B}, {L, T + H2}}, // jstHexagonFlat
};

// The back is W4 wide and full height, the seat begins at T+H2, and the two legs are W4 wide and
// H4 tall.
constexpr FramePoint kChairs[][10] = {
    // jstChairLeft: the back on the right
    {{R, T}, {R - W4, T}, {R - W4, T + H2}, {L, T + H2}, {L, B}, {L + W4, B}, {L + W4, B - H4},
     {R - W4, B - H4}, {R - W4, B}, {R, B}},
    // jstChairRight: the back on the left
    {{L, T}, {L + W4, T}, {L + W4, T + H2}, {R, T + H2}, {R, B}, {R - W4, B}, {R - W4, B - H4},
     {L + W4, B - H4}, {L + W4, B}, {L, B}},
};

// Each edge of the box zigzags through its corners and midpoint. The points between them are
// pulled in by H8 on the top and bottom and by W8 at the sides.
constexpr FramePoint kWaggle[16] = {
    {L, T}, {L + W4, T + H8}, {L + W2, T}, {R - W4, T + H8},
    {R, T}, {R - W8, T + H4}, {R, T + H2}, {R - W8, B - H4},
    {R, B}, {R - W4, B - H8}, {L + W2, B}, {L + W4, B - H8},
    {L, B}, {L + W8, B - H4}, {L, T + H2}, {L + W8, T + H4},
};

} // namespace

void TjvShape::DrawValve(Canvas& canvas, const ShapeFrame& f)
{
    DrawPolygonShape(canvas, Evaluated(f, kValves[Shape() - jstValve]));
}

void TjvShape::DrawHouse(Canvas& canvas, const ShapeFrame& f) { DrawPolygonShape(canvas, Evaluated(f, kHouse)); }

void TjvShape::DrawTriangle(Canvas& canvas, const ShapeFrame& f)
{
    DrawPolygonShape(canvas, Evaluated(f, kTriangles[Shape() - jstTriangleRight]));
}

void TjvShape::DrawArrow(Canvas& canvas, const ShapeFrame& f)
{
    DrawPolygonShape(canvas, Evaluated(f, kArrows[Shape() - jstArrowRight]));
}

void TjvShape::DrawDiamond(Canvas& canvas, const ShapeFrame& f) { DrawPolygonShape(canvas, Evaluated(f, kDiamond)); }

void TjvShape::DrawOctagonOr4Point(Canvas& canvas, const ShapeFrame& f)
{
    // Any shape other than jst4Point draws the octagon. Both tables hold eight points, so the
    // conditional is an lvalue of one array type and Evaluated still receives a whole array.
    DrawPolygonShape(canvas, Evaluated(f, Shape() == jst4Point ? k4Point : kOctagon));
}

void TjvShape::DrawHexagon(Canvas& canvas, const ShapeFrame& f)
{
    DrawPolygonShape(canvas, Evaluated(f, kHexagons[Shape() - jstHexagon]));
}

void TjvShape::DrawChair(Canvas& canvas, const ShapeFrame& f)
{
    DrawPolygonShape(canvas, Evaluated(f, kChairs[Shape() - jstChairLeft]));
}

void TjvShape::DrawWaggle(Canvas& canvas, const ShapeFrame& f) { DrawPolygonShape(canvas, Evaluated(f, kWaggle)); }

} // namespace shape
