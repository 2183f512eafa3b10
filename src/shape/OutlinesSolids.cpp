// Solid and letter shapes: oblique solids whose outline is an edge path
// apart from their silhouette, and flat figures of straight strokes.
#include "TjvShape.h"

#include "BoxPart.h"
#include "ShapeFrame.h"

namespace shape {

namespace {

using namespace frame;

// A solid's silhouette bounds its gradient; the pen then runs the edge path
// along every visible edge, the edges between the faces included, so the
// path visits some corners and edges more than once.
template <size_t Outline, size_t Edges>
struct Solid {
    FramePoint silhouette[Outline];
    FramePoint edgePath[Edges];
};

// The depth runs W3 to the side and H3 up or down.
constexpr Solid<6, 12> kCubes[] = {
    // jstCubeUpRight
    {{{L, B}, {R - W3, B}, {R, B - H3}, {R, T}, {L + W3, T}, {L, T + H3}},
     {{R - W3, T + H3}, {L, T + H3}, {L, B}, {R - W3, B}, {R - W3, T + H3}, {R, T}, {R, B - H3}, {R - W3, B},
      {R - W3, T + H3}, {L, T + H3}, {L + W3, T}, {R, T}}},
    // jstCubeUpLeft
    {{{L, T}, {L, B - H3}, {L + W3, B}, {R, B}, {R, T + H3}, {R - W3, T}},
     {{L + W3, T + H3}, {R, T + H3}, {R, B}, {L + W3, B}, {L + W3, T + H3}, {L, T}, {L, B - H3}, {L + W3, B},
      {L + W3, T + H3}, {R, T + H3}, {R - W3, T}, {L, T}}},
    // jstCubeDownRight
    {{{L, T}, {L, B - H3}, {L + W3, B}, {R, B}, {R, T + H3}, {R - W3, T}},
     {{R - W3, B - H3}, {L, B - H3}, {L, T}, {R - W3, T}, {R - W3, B - H3}, {R - W3, T}, {R, T + H3}, {R, B},
      {R - W3, B - H3}, {L, B - H3}, {L + W3, B}, {R, B}}},
    // jstCubeDownLeft
    {{{L, T + H3}, {L, B}, {R - W3, B}, {R, B - H3}, {R, T}, {L + W3, T}},
     {{L + W3, B - H3}, {R, B - H3}, {R, T}, {L + W3, T}, {L + W3, B - H3}, {L + W3, T}, {L, T + H3}, {L, B},
      {L + W3, B - H3}, {R, B - H3}, {R - W3, B}, {L, B}}},
    // jstCubeHalf: a flat box on the bottom, nothing above B-2*H3
    {{{L, B}, {R - W3, B}, {R, B - H3}, {R, B - 2 * H3}, {L + W3, B - 2 * H3}, {L, B - H3}},
     {{R - W3, B - H3}, {L, B - H3}, {L, B}, {R - W3, B}, {R - W3, B - H3}, {R, B - 2 * H3}, {R, B - H3},
      {R - W3, B}, {R - W3, B - H3}, {L, B - H3}, {L + W3, B - 2 * H3}, {R, B - 2 * H3}}},
};

constexpr Solid<5, 7> kRoofs[] = {
    // jstRoofRight
    {{{L, B}, {R - W3, B}, {R, B - H3}, {R, T}, {R - W3, T + H3}},
     {{R - W3, B}, {R - W3, T + H3}, {L, B}, {R - W3, B}, {R, B - H3}, {R, T}, {R - W3, T + H3}}},
    // jstRoofLeft
    {{{L, T + H3}, {L, B}, {R - W3, B}, {R, B - H3}, {L + W3, T}},
     {{L, T + H3}, {L, B}, {R - W3, B}, {L, T + H3}, {L + W3, T}, {R, B - H3}, {R - W3, B}}},
    // jstRoofFront
    {{{L, B}, {R - W3, B}, {R, B - H3}, {R, T}, {L + W3, T}},
     {{R - W3, B}, {R, T}, {L + W3, T}, {L, B}, {R - W3, B}, {R, B - H3}, {R, T}}},
    // jstRoofBack
    {{{L, B}, {R - W3, B}, {R, B - H3}, {R - W3, T}, {L, T}},
     {{R - W3, B}, {R - W3, T}, {L, T}, {L, B}, {R - W3, B}, {R, B - H3}, {R - W3, T}}},
};

constexpr Solid<4, 6> kPyramid = {
    {{L, B}, {R - W3, B}, {R, B - H3}, {L + W2, T}},
    {{R - W3, B}, {L + W2, T}, {L, B}, {R - W3, B}, {R, B - H3}, {L + W2, T}},
};

constexpr FramePoint kMoret[20] = {
    {L, T}, {L, T + H4}, {L + W8, T + H4}, {L + W8, B - H4}, {L, B - H4},
    {L, B}, {L + W4, B}, {L + W4, B - H8}, {R - W4, B - H8}, {R - W4, B},
    {R, B}, {R, B - H4}, {R - W8, B - H4}, {R - W8, T + H4}, {R, T + H4},
    {R, T}, {R - W4, T}, {R - W4, T + H8}, {L + W4, T + H8}, {L + W4, T},
};

constexpr FramePoint kLetters[][10] = {
    // jstZ: bars H4 high joined by a diagonal stroke W3 wide
    {{L, T}, {L, T + H4}, {R - W3, T + H4}, {L, B - H4}, {L, B}, {R, B}, {R, B - H4}, {L + W3, B - H4},
     {R, T + H4}, {R, T}},
    // jstN: uprights W4 wide joined by a diagonal stroke H3 high
    {{L, T}, {L, B}, {L + W4, B}, {L + W4, T + H3}, {R - W4, B}, {R, B}, {R, T}, {R - W4, T},
     {R - W4, B - H3}, {L + W4, T}},
};

// Four wedges from the centre to the corners; the outline passes the centre four times.
constexpr FramePoint kMatta[16] = {
    {L, T}, {L, T + H4}, {L + W2, T + H2}, {L, B - H4},
    {L, B}, {L + W4, B}, {L + W2, T + H2}, {R - W4, B},
    {R, B}, {R, B - H4}, {L + W2, T + H2}, {R, T + H4},
    {R, T}, {R - W4, T}, {L + W2, T + H2}, {L + W4, T},
};

} // namespace

void TjvShape::DrawCube(Canvas& canvas, const ShapeFrame& f)
{
    const auto& cube = kCubes[Shape() - jstCubeUpRight];
    DrawSolidShape(canvas, Evaluated(f, cube.silhouette), Evaluated(f, cube.edgePath));
}

void TjvShape::DrawRoof(Canvas& canvas, const ShapeFrame& f)
{
    const auto& roof = kRoofs[Shape() - jstRoofRight];
    DrawSolidShape(canvas, Evaluated(f, roof.silhouette), Evaluated(f, roof.edgePath));
}

void TjvShape::DrawPyramid(Canvas& canvas, const ShapeFrame& f)
{
    DrawSolidShape(canvas, Evaluated(f, kPyramid.silhouette), Evaluated(f, kPyramid.edgePath));
}

void TjvShape::DrawMoret(Canvas& canvas, const ShapeFrame& f) { DrawPolygonShape(canvas, Evaluated(f, kMoret)); }

void TjvShape::DrawLetter(Canvas& canvas, const ShapeFrame& f)
{
    DrawPolygonShape(canvas, Evaluated(f, kLetters[Shape() - jstZ]));
}

void TjvShape::DrawMatta(Canvas& canvas, const ShapeFrame& f) { DrawPolygonShape(canvas, Evaluated(f, kMatta)); }

} // namespace shape
