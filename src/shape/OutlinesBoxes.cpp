// Rectangles, ellipses and bars: shapes built from axis-parallel boxes.
#include "TjvShape.h"

namespace shape {

namespace {

// The single-box shapes use (L, T, L+W, T+H): one past R and B, because the
// canvas excludes a box's right and bottom edges.
Rect FullBox(const ShapeFrame& f) { return Rect::fromLTRB(f.L, f.T, f.L + f.W, f.T + f.H); }

} // namespace

void TjvShape::DrawRectangle(Canvas& canvas, const ShapeFrame& f)
{
    const Rect box = FullBox(f);
    FillGradientThrough(canvas, [&](ClipRegions& r) { return r.Add(canvas.CreateRectRgn(Shifted(box))); });
    canvas.Rectangle(box);
}

void TjvShape::DrawRoundRect(Canvas& canvas, const ShapeFrame& f)
{
    const Rect box = FullBox(f);
    const int32_t corner = f.M / 4;
    FillGradientThrough(canvas, [&](ClipRegions& r) {
        return r.Add(canvas.CreateRoundRectRgn(Shifted(box), corner, corner));
    });
    canvas.RoundRect(box, corner, corner);
}

void TjvShape::DrawEllipse(Canvas& canvas, const ShapeFrame& f)
{
    const Rect box = FullBox(f);
    FillGradientThrough(canvas, [&](ClipRegions& r) { return r.Add(canvas.CreateEllipticRgn(Shifted(box))); });
    canvas.Ellipse(box);
}

// Not drawn yet: the bar and frame outlines.
void TjvShape::DrawUBar(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawBar(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawFrame(Canvas&, const ShapeFrame&) {}
void TjvShape::DrawLBar(Canvas&, const ShapeFrame&) {}

} // namespace shape
