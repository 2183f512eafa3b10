// Polygon shapes: one closed polygon each, the clip region from the same
// points moved by the control's position.
#include "TjvShape.h"

namespace shape {

void TjvShape::DrawWaggle(Canvas& canvas, const ShapeFrame& f)
{
    const std::array<Point, 16> points = {{
        {f.L, f.T}, {f.L + f.W4, f.T + f.H8}, {f.L + f.W2, f.T}, {f.R - f.W4, f.T + f.H8},
        {f.R, f.T}, {f.R - f.W8, f.T + f.H4}, {f.R, f.T + f.H2}, {f.R - f.W8, f.B - f.H4},
        {f.R, f.B}, {f.R - f.W4, f.B - f.H8}, {f.L + f.W2, f.B}, {f.L + f.W4, f.B - f.H8},
        {f.L, f.B}, {f.L + f.W8, f.B - f.H4}, {f.L, f.T + f.H2}, {f.L + f.W8, f.T + f.H4},
    }};
    DrawPolygonShape(canvas, points);
}

// Not drawn yet: the other polygon outlines.
void TjvShape::DrawValve(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawHouse(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawTriangle(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawArrow(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawDiamond(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawOctagon(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawHexagon(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawChair(Canvas&, const ShapeFrame&) {}

} // namespace shape
