// Compound round shapes: ellipses, half ellipses and rectangles combined
// into one clip region.
#include "TjvShape.h"

#include "BoxPart.h"
#include "ShapeFrame.h"

namespace shape {

namespace {

using namespace frame;
using enum PartKind;

// A bowl is the half of the full-box ellipse on one side of a centre line:
// its clip is the ellipse cut to the half box, its outline a pie whose two
// end points lie on that centre line.
struct Bowl {
    FrameBox half;
    FramePoint start;
    FramePoint end;
};

constexpr Bowl kBowls[] = {
    {{L, T, L + W2, T + H}, {L + W2, T}, {L + W2, T + H}}, // jstBowlLeft
    {{L + W2, T, L + W, T + H}, {L + W2, T + H}, {L + W2, T}}, // jstBowlRight
    {{L, T + H2, L + W, T + H}, {L, T + H2}, {L + W, T + H2}}, // jstBowlDown
    {{L, T, L + W, T + H2}, {L + W, T + H2}, {L, T + H2}},     // jstBowlUp
};

constexpr FramePart kClouds[][2] = {
    {{Ellipse, {L, T, R - W4, B - H4}}, {Ellipse, {L + W4, T + H4, R, B}}}, // jstCloudLeft
    {{Ellipse, {L + W4, T, R, B - H4}}, {Ellipse, {L, T + H4, R - W4, B}}}, // jstCloudRight
    {{Ellipse, {L, T, L + W2, B}}, {Ellipse, {L + W2, T, R, B}}},           // jstDoubleOval
    {{Ellipse, {L, T, R, T + H2}}, {Ellipse, {L, T + H2, R, B}}},           // jstDoubleOvalV
};

constexpr FramePart kTorus[] = {{Ellipse, {L, T, R, B}}, {Ellipse, {L + W4, T + H4, R - W4, B - H4}}};

// The outer ellipse, hole 1, hole 2.
constexpr FramePart kTwoHoles[][3] = {
    {{Ellipse, {L, T, R, B}}, {Ellipse, {L + W8, T + H4, L + W2 - W8, B - H4}},
     {Ellipse, {L + W2 + W8, T + H4, R - W8, B - H4}}}, // jst2HoleHoriz
    {{Ellipse, {L, T, R, B}}, {Ellipse, {L + W4, T + H8, R - W4, T + H2 - H8}},
     {Ellipse, {L + W4, T + H2 + H8, R - W4, B - H8}}}, // jst2HoleVert
};

// The half rectangle, then the whole ellipse, so that only the other half is round.
constexpr FramePart kPistaches[][2] = {
    {{Rectangle, {L, T + H2, R, B}}, {Ellipse, {L, T, R, B}}}, // jstPistacheTop
    {{Rectangle, {L, T, R, T + H2}}, {Ellipse, {L, T, R, B}}}, // jstPistacheBottom
    {{Rectangle, {L + W2, T, R, B}}, {Ellipse, {L, T, R, B}}}, // jstPistacheLeft
    {{Rectangle, {L, T, L + W2, B}}, {Ellipse, {L, T, R, B}}}, // jstPistacheRight
};

constexpr FramePart kOneHoles[][2] = {
    {{Rectangle, {L, T, R, B}}, {Ellipse, {L + W4, T + H4, R - W4, B - H4}}}, // jst1Hole
    {{Rectangle, {L, T, R, B}}, {Ellipse, {L + W8, T + H8, R - W8, B - H8}}}, // jst1HoleBig
};

// Left, top, right and bottom petals, meeting at the frame's centre.
constexpr FramePart kFlower[] = {
    {Ellipse, {L, T + H3, L + W2, B - H3}},
    {Ellipse, {L + W3, T, R - W3, T + H2}},
    {Ellipse, {L + W2, T + H3, R, B - H3}},
    {Ellipse, {L + W3, T + H2, R - W3, B}},
};

} // namespace

void TjvShape::DrawBowl(Canvas& canvas, const ShapeFrame& f)
{
    const Bowl& bowl = kBowls[Shape() - jstBowlLeft];
    const Rect box = kFullBox.Of(f);
    const BoxPart parts[] = {{Ellipse, box}, {Rectangle, bowl.half.Of(f)}};
    FillCompound(canvas, f, Ellipse, parts, RGN_AND);
    canvas.Pie(box, bowl.start.Of(f), bowl.end.Of(f));
}

void TjvShape::DrawCloud(Canvas& canvas, const ShapeFrame& f)
{
    DrawCompound(canvas, f, Ellipse, Evaluated(f, kClouds[Shape() - jstCloudLeft]), RGN_OR);
}

void TjvShape::DrawTorus(Canvas& canvas, const ShapeFrame& f)
{
    DrawCompound(canvas, f, Ellipse, Evaluated(f, kTorus), RGN_XOR);
}

// Two destinations: the outer ellipse without hole 1 goes into the first,
// which without hole 2 goes into the second, the one selected.
void TjvShape::DrawTwoHoles(Canvas& canvas, const ShapeFrame& f)
{
    const auto parts = Evaluated(f, kTwoHoles[Shape() - jst2HoleHoriz]);
    const Rect full = Shifted(kFullBox.Of(f));
    FillGradientThrough(canvas, [&](ClipRegions& r) {
        const Region first = r.Add(canvas.CreateEllipticRgn(full));
        const Region outer = r.Add(CreatePartRgn(canvas, parts[0]));
        const Region hole1 = r.Add(CreatePartRgn(canvas, parts[1]));
        canvas.CombineRgn(first, outer, hole1, RGN_XOR);
        const Region second = r.Add(canvas.CreateEllipticRgn(full));
        const Region hole2 = r.Add(CreatePartRgn(canvas, parts[2]));
        canvas.CombineRgn(second, first, hole2, RGN_XOR);
        return second;
    });
    DrawParts(canvas, parts);
}

// The outline draws the ellipse first, so with a gradient its half inside
// the rectangle stays visible as an arc; with a brush the rectangle covers it.
void TjvShape::DrawPistache(Canvas& canvas, const ShapeFrame& f)
{
    const auto parts = Evaluated(f, kPistaches[Shape() - jstPistacheTop]);
    FillCompound(canvas, f, Ellipse, parts, RGN_OR);
    DrawPart(canvas, parts[1]);
    DrawPart(canvas, parts[0]);
}

void TjvShape::DrawOneHole(Canvas& canvas, const ShapeFrame& f)
{
    DrawCompound(canvas, f, Ellipse, Evaluated(f, kOneHoles[Shape() - jst1Hole]), RGN_XOR);
}

void TjvShape::DrawFlower(Canvas& canvas, const ShapeFrame& f)
{
    DrawCompound(canvas, f, Ellipse, Evaluated(f, kFlower), RGN_OR);
}

} // namespace shape
