// Solid and letter shapes: oblique solids whose outline is an edge path
// apart from their silhouette, and flat figures of straight strokes.
#include "TjvShape.h"

namespace shape {

// Not drawn yet.
void TjvShape::DrawCube(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawRoof(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawPyramid(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawMoret(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawLetter(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawMatta(Canvas&, const ShapeFrame&) {}

} // namespace shape
