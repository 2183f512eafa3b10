// Compound round shapes: ellipses, half ellipses and rectangles combined
// into one clip region.
#include "TjvShape.h"

namespace shape {

// Not drawn yet.
void TjvShape::DrawBowl(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawCloud(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawTorus(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawTwoHoles(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawPistache(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawOneHole(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawFlower(Canvas&, const ShapeFrame&) {}

} // namespace shape
