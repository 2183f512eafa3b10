// Rectangles, ellipses and bars: shapes built from axis-parallel boxes.
#include "TjvShape.h"

#include "BoxPart.h"
#include "ShapeFrame.h"

namespace shape {

namespace {

using namespace frame;
using enum PartKind;

// Each bar's vertices in drawing order; none of the outlines crosses itself.

constexpr FramePoint kUBars[][8] = {
    // jstUBarUp
    {{L, T}, {L, B}, {R, B}, {R, T}, {R - W4, T}, {R - W4, B - H4}, {L + W4, B - H4}, {L + W4, T}},
    // jstUBarLeft
    {{L, T}, {R, T}, {R, B}, {L, B}, {L, B - H4}, {R - W4, B - H4}, {R - W4, T + H4}, {L, T + H4}},
    // jstUBarDown
    {{L, T}, {L, B}, {L + W4, B}, {L + W4, T + H4}, {R - W4, T + H4}, {R - W4, B}, {R, B}, {R, T}},
    // jstUBarRight
    {{L, T}, {L, B}, {R, B}, {R, B - H4}, {L + W4, B - H4}, {L + W4, T + H4}, {R, T + H4}, {R, T}},
};

constexpr FramePoint kBars[][12] = {
    // jstIBar
    {{L, T}, {R, T}, {R, T + H4}, {R - W4, T + H4}, {R - W4, B - H4}, {R, B - H4}, {R, B}, {L, B},
     {L, B - H4}, {L + W4, B - H4}, {L + W4, T + H4}, {L, T + H4}},
    // jstHBar
    {{L, T}, {L + W4, T}, {L + W4, T + H4}, {R - W4, T + H4}, {R - W4, T}, {R, T}, {R, B}, {R - W4, B},
     {R - W4, B - H4}, {L + W4, B - H4}, {L + W4, B}, {L, B}},
};

// The right-hand legs of jstLBarUpRight and jstLBarRight are H4 wide, the
// left-hand ones W4: on a wide control the right-hand legs are the thinner.
constexpr FramePoint kLBars[][6] = {
    {{L, T}, {R, T}, {R, T + H4}, {L + W4, T + H4}, {L + W4, B}, {L, B}},     // jstLBarUpLeft
    {{L, T}, {R, T}, {R, B}, {R - H4, B}, {R - H4, T + H4}, {L, T + H4}},     // jstLBarUpRight
    {{L, T}, {L, B}, {R, B}, {R, B - H4}, {L + W4, B - H4}, {L + W4, T}},     // jstLBarLeft
    {{R, T}, {R, B}, {L, B}, {L, B - H4}, {R - H4, B - H4}, {R - H4, T}},     // jstLBarRight
};

// The outer box and the opening; unlike the single boxes they end on R and B.
constexpr FramePart kFrames[][2] = {
    {{Rectangle, {L, T, R, B}}, {Rectangle, {L + W4, T + H4, R - W4, B - H4}}}, // jstFrame
    {{Rectangle, {L, T, R, B}}, {Rectangle, {L + W8, T + H8, R - W8, B - H8}}}, // jstFrameNarrow
};

} // namespace

void TjvShape::DrawRectangle(Canvas& canvas, const ShapeFrame& f)
{
    const Rect box = kFullBox.Of(f);
    FillGradientThrough(canvas, [&](ClipRegions& r) { return r.Add(canvas.CreateRectRgn(Shifted(box))); });
    canvas.Rectangle(box);
}

void TjvShape::DrawRoundRect(Canvas& canvas, const ShapeFrame& f)
{
    const Rect box = kFullBox.Of(f);
    const int32_t corner = f.M / 4;
    FillGradientThrough(canvas, [&](ClipRegions& r) {
        return r.Add(canvas.CreateRoundRectRgn(Shifted(box), corner, corner));
    });
    canvas.RoundRect(box, corner, corner);
}

void TjvShape::DrawEllipse(Canvas& canvas, const ShapeFrame& f)
{
    const Rect box = kFullBox.Of(f);
    FillGradientThrough(canvas, [&](ClipRegions& r) { return r.Add(canvas.CreateEllipticRgn(Shifted(box))); });
    canvas.Ellipse(box);
}

void TjvShape::DrawUBar(Canvas& canvas, const ShapeFrame& f)
{
    DrawPolygonShape(canvas, Evaluated(f, kUBars[Shape() - jstUBarUp]));
}

void TjvShape::DrawBar(Canvas& canvas, const ShapeFrame& f)
{
    DrawPolygonShape(canvas, Evaluated(f, kBars[Shape() - jstIBar]));
}

// The clip is the band between the two rectangles. The destination is a
// rectangle here, not an ellipse as for the round shapes.
void TjvShape::DrawFrame(Canvas& canvas, const ShapeFrame& f)
{
    DrawCompound(canvas, f, Rectangle, Evaluated(f, kFrames[Shape() - jstFrame]), RGN_XOR);
}

void TjvShape::DrawLBar(Canvas& canvas, const ShapeFrame& f)
{
    DrawPolygonShape(canvas, Evaluated(f, kLBars[Shape() - jstLBarUpLeft]));
}

} // namespace shape
