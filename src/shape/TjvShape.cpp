/*
 * Paints one of 69 outlines. Paint copies the pen and brush onto the canvas, computes a
 * ShapeFrame, finds the shape's routine in a table of runs and calls it, then draws the caption or
 * calls the user hook. Each setter stores its value and repaints only when the value changed; pen
 * and brush changes repaint through StyleChanged. When Gradient is on, a routine builds clip
 * regions inside FillGradientThrough, which fills the gradient through that clip, deletes every
 * region it created and restores the outline pen before the routine strokes the outline.
 */
#include "TjvShape.h"

#include "BoxPart.h"
#include "Gradient.h"
#include "ShapeFrame.h"

#include <algorithm>
#include <cassert>
#include <span>

namespace shape {

TjvShape::TjvShape()
{
    // Keeps the current position and gives the default 65 by 65 size.
    SetBounds(Left(), Top(), 65, 65);
    // Assign runs before OnChange is set, so setting the initial pen and brush triggers no repaint
    // during construction.
    m_pen.Assign(PenState{clBlack, 1, psSolid, pmCopy});
    m_pen.OnChange = [this](const TPen& sender) { StyleChanged(&sender); };
    m_brush.Assign(BrushState{clWhite, bsSolid});
    m_brush.OnChange = [this](const TBrush& sender) { StyleChanged(&sender); };
    m_captionCentered = true;
    m_byUser = false;
}

// The pen is released before the brush; both are members, destroyed in
// reverse order of declaration, which is exactly that order.
TjvShape::~TjvShape() = default;

// The sender is not looked at; any pen or brush change repaints the whole control.
void TjvShape::StyleChanged(const void*) { Invalidate(); }

namespace {

// Stores `value` and reports whether it differed.
template <typename T>
bool Store(T& field, const T& value)
{
    // Equal values report false so the caller skips the repaint; for a std::string this is a full
    // text compare.
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

void TjvShape::SetShape(TjvShapeType shape) { if (Store(m_shape, shape)) Invalidate(); }
void TjvShape::SetFillDirection(TjvFillDirection direction) { if (Store(m_fillDirection, direction)) Refresh(); }
void TjvShape::SetGradientColor(TColor color) { if (Store(m_gradientColor, color)) Refresh(); }
void TjvShape::SetGradient(bool on) { if (Store(m_gradient, on)) Refresh(); }
void TjvShape::SetCaption(const std::string& caption) { if (Store(m_caption, caption)) Invalidate(); }
void TjvShape::SetCaptionAngle(int32_t degrees) { if (Store(m_captionAngle, degrees)) Invalidate(); }
void TjvShape::SetCaptionX(int32_t x) { if (Store(m_captionX, x)) Invalidate(); }
void TjvShape::SetCaptionY(int32_t y) { if (Store(m_captionY, y)) Invalidate(); }
void TjvShape::SetCaptionCentered(bool on) { if (Store(m_captionCentered, on)) Invalidate(); }
void TjvShape::SetbyUser(bool on) { if (Store(m_byUser, on)) Invalidate(); }

namespace {

// The runs of a routine table must cover every shape once, in the
// enumeration's order.
template <typename Run>
constexpr bool CoversEveryShapeInOrder(std::span<const Run> runs)
{
    // For runs {0,1},{2,3},…,{68,68}, next steps 0, 2, 4, … and must end at exactly 69.
    int next = 0;
    for (const Run& run : runs) {
        // A gap or overlap makes run.first differ from next; a reversed run has last before first.
        if (run.first != next || run.last < run.first)
            return false;
        next = run.last + 1;
    }
    return next == kShapeTypeCount;
}

} // namespace

// Linear search through the runs; each run maps a block of consecutive enum values to one member
// routine.
TjvShape::Routine TjvShape::RoutineFor(TjvShapeType shape)
{
    // A run of consecutive shapes drawn by one routine.
    struct RoutineRun {
        TjvShapeType first;
        TjvShapeType last;
        Routine routine;
    };
    static constexpr RoutineRun kRuns[] = {
        {jstRectangle, jstSquare, &TjvShape::DrawRectangle},
        {jstRoundRect, jstRoundSquare, &TjvShape::DrawRoundRect},
        {jstEllipse, jstCircle, &TjvShape::DrawEllipse},
        {jstValve, jstValveUp, &TjvShape::DrawValve},
        {jstHouse, jstHouse, &TjvShape::DrawHouse},
        {jstTriangleRight, jstTriangleDown, &TjvShape::DrawTriangle},
        {jstArrowRight, jstArrowDown, &TjvShape::DrawArrow},
        {jstDiamond, jstDiamond, &TjvShape::DrawDiamond},
        {jstOctagon, jstOctagon, &TjvShape::DrawOctagonOr4Point},
        {jstHexagon, jstHexagonFlat, &TjvShape::DrawHexagon},
        {jstUBarUp, jstUBarRight, &TjvShape::DrawUBar},
        {jstChairLeft, jstChairRight, &TjvShape::DrawChair},
        {jstBowlLeft, jstBowlUp, &TjvShape::DrawBowl},
        {jstIBar, jstHBar, &TjvShape::DrawBar},
        {jst4Point, jst4Point, &TjvShape::DrawOctagonOr4Point},
        {jstWaggle, jstWaggle, &TjvShape::DrawWaggle},
        {jstCloudLeft, jstDoubleOvalV, &TjvShape::DrawCloud},
        {jstTorus, jstTorus, &TjvShape::DrawTorus},
        {jstFrame, jstFrameNarrow, &TjvShape::DrawFrame},
        {jstLBarUpLeft, jstLBarRight, &TjvShape::DrawLBar},
        {jst2HoleHoriz, jst2HoleVert, &TjvShape::DrawTwoHoles},
        {jstCubeUpRight, jstCubeHalf, &TjvShape::DrawCube},
        {jstRoofRight, jstRoofBack, &TjvShape::DrawRoof},
        {jstPyramid, jstPyramid, &TjvShape::DrawPyramid},
        {jstMoret, jstMoret, &TjvShape::DrawMoret},
        {jstZ, jstN, &TjvShape::DrawLetter},
        {jstMatta, jstMatta, &TjvShape::DrawMatta},
        {jstPistacheTop, jstPistacheRight, &TjvShape::DrawPistache},
        {jst1Hole, jst1HoleBig, &TjvShape::DrawOneHole},
        {jstflower, jstflower, &TjvShape::DrawFlower},
    };
    // Checked at compile time, so any value from jstRectangle to jstflower finds exactly one
    // routine.
    static_assert(CoversEveryShapeInOrder(std::span<const RoutineRun>(kRuns)));
    for (const RoutineRun& run : kRuns) {
        // For example jstTriangleUp, value 10, lies in the run 9 to 12 and gets DrawTriangle.
        if (shape >= run.first && shape <= run.last)
            return run.routine;
    }
    // Reached only by a value past jstflower, such as one cast from 200; Paint then draws no
    // outline.
    return nullptr;
}

void TjvShape::Paint(Canvas& canvas)
{
    // The control's settings go onto the canvas first, because the frame below reads the canvas
    // pen width.
    canvas.Pen() = m_pen.State();
    canvas.Brush() = m_brush.State();
    const ShapeFrame frame = ShapeFrame::Compute(Width(), Height(), canvas.Pen().Width, m_shape);
    // Calls the routine as a member of this control, through the pointer-to-member from the table.
    if (Routine routine = RoutineFor(m_shape))
        (this->*routine)(canvas, frame);
    // The caption and the user hook are exclusive: with byUser on, the caption is never drawn.
    if (m_byUser)
        DoUserDraw(canvas);
    else
        DrawCaption(canvas, frame);
}

// ---- the per-shape protocol ------------------------------------------------

Region TjvShape::ClipRegions::Add(Region r)
{
    // The routines create at most five regions; the array is sized with room.
    assert(m_count < m_items.size() && "a shape routine made more regions than ClipRegions holds");
    // Past the eighth region nothing is stored, so All() omits it, but the region is still
    // returned to the caller.
    if (m_count < m_items.size())
        m_items[m_count++] = r;
    return r;
}

void TjvShape::SetSolidBrush(Canvas& canvas) const { canvas.Brush().Style = bsSolid; }

// The pen mode is left alone on purpose: after a gradient the outline is
// drawn in the pmCopy mode that the fill set, whatever the control's mode.
void TjvShape::RestoreOutlinePen(Canvas& canvas) const
{
    // A clear brush keeps the outline drawn after the fill from painting over the gradient.
    canvas.Brush().Style = bsClear;
    canvas.Pen().Color = m_pen.Color();
    canvas.Pen().Width = m_pen.Width();
    canvas.Pen().Style = m_pen.Style();
}

void TjvShape::FillGradient(Canvas& canvas) const
{
    // The gradient always spans the control's full Width and Height, from the brush colour to the
    // gradient colour, whatever part the clip leaves open.
    shape::FillGradient(canvas, GradientSpec{m_brush.Color(), m_gradientColor, m_fillDirection, Width(), Height()});
}

void TjvShape::FillThroughClip(Canvas& canvas, Region clip, const ClipRegions& created) const
{
    // Order matters: the clip is set to empty before the regions are deleted, so no region still
    // selected as the clip is deleted; the pen is restored last, ready for the outline.
    canvas.SelectClipRgn(clip);
    FillGradient(canvas);
    canvas.SelectClipRgn(Region{});
    for (Region r : created.All())
        canvas.DeleteObject(r);
    RestoreOutlinePen(canvas);
}

namespace {

// Room for the longest vertex list of any shape.
constexpr size_t kMaxPoints = 20;
// Room for the most parts of any compound shape, the flower's four petals.
constexpr size_t kMaxParts = 4;

} // namespace

void TjvShape::DrawPolygonShape(Canvas& canvas, std::span<const Point> points) const
{
    // The clip and the outline come from the same points, so the gradient fills exactly the drawn
    // polygon.
    DrawSolidShape(canvas, points, points);
}

void TjvShape::DrawSolidShape(Canvas& canvas, std::span<const Point> silhouette,
                              std::span<const Point> edgePath) const
{
    FillGradientThrough(canvas, [&](ClipRegions& regions) {
        // Regions are built in the parent's coordinates, so each point is moved by Left and Top;
        // the outline below uses the unshifted points.
        std::array<Point, kMaxPoints> shifted{};
        assert(silhouette.size() <= kMaxPoints && "a silhouette longer than kMaxPoints");
        // At most kMaxPoints points are used, even if the assert is compiled out.
        const size_t n = std::min(silhouette.size(), kMaxPoints);
        for (size_t i = 0; i < n; ++i)
            shifted[i] = Shifted(silhouette[i]);
        // WINDING fills every enclosed part of a self-crossing outline, and the region is recorded
        // so it is deleted after the fill.
        return regions.Add(canvas.CreatePolygonRgn({shifted.data(), n}, WINDING));
    });
    // The outline is drawn whether or not Gradient is on; with it off, the canvas brush fills the
    // polygon here.
    canvas.Polygon(edgePath);
}

Region TjvShape::CreatePartRgn(Canvas& canvas, BoxPart part) const
{
    const Rect box = Shifted(part.box);
    // The box is shifted into parent coordinates, the same as the polygon regions.
    return part.kind == PartKind::Ellipse ? canvas.CreateEllipticRgn(box) : canvas.CreateRectRgn(box);
}

void TjvShape::DrawPart(Canvas& canvas, BoxPart part)
{
    // Drawn in the control's own coordinates, unlike the clip regions.
    if (part.kind == PartKind::Ellipse)
        canvas.Ellipse(part.box);
    else
        canvas.Rectangle(part.box);
}

void TjvShape::DrawParts(Canvas& canvas, std::span<const BoxPart> parts)
{
    for (const BoxPart& part : parts)
        DrawPart(canvas, part);
}

// The destination's own box plays no part, since the first combination
// overwrites it; it is created first all the same and deleted with the parts.
void TjvShape::FillCompound(Canvas& canvas, const ShapeFrame& f, PartKind destination,
                            std::span<const BoxPart> parts, TCombineMode mode) const
{
    // Two parts at the least, since the first combination takes two.
    assert(parts.size() >= 2 && parts.size() <= kMaxParts && "a compound shape of 2 to kMaxParts parts");
    FillGradientThrough(canvas, [&](ClipRegions& regions) {
        // Added first, so it is deleted first with the part regions once the fill is done.
        const Region dest = regions.Add(CreatePartRgn(canvas, {destination, frame::kFullBox.Of(f)}));
        std::array<Region, kMaxParts> made{};
        const size_t n = std::min(parts.size(), kMaxParts);
        for (size_t i = 0; i < n; ++i)
            made[i] = regions.Add(CreatePartRgn(canvas, parts[i]));
        // The first combination takes parts 0 and 1 and overwrites dest; each later part joins the
        // result. With three parts: dest = p0 mode p1, then dest = dest mode p2.
        canvas.CombineRgn(dest, made[0], made[1], mode);
        for (size_t i = 2; i < n; ++i)
            canvas.CombineRgn(dest, dest, made[i], mode);
        // The combined region becomes the clip; all regions, dest included, are deleted by
        // FillThroughClip.
        return dest;
    });
}

void TjvShape::DrawCompound(Canvas& canvas, const ShapeFrame& f, PartKind destination,
                            std::span<const BoxPart> parts, TCombineMode mode) const
{
    // The fill comes first, so the part outlines are drawn over the gradient and stay visible.
    FillCompound(canvas, f, destination, parts, mode);
    DrawParts(canvas, parts);
}

} // namespace shape
