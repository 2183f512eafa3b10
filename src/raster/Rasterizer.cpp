/*
 * Turns canvas drawing requests into pixel writes on a PixelTarget, going through the selected
 * device clip. Each figure shifts its coordinates by the draw origin into device space, builds its
 * inside as a SpanRegion in the reused m_shape storage and its outline as a closed ring of
 * vertices, then hands both to DrawFigure. A one-pixel pen is stroked pixel by pixel over the
 * painted inside; a wider pen's ring becomes a region that is cut out of the inside. Opaque solid
 * fills wait in m_held, so every path that writes pixels itself flushes first and lands over them.
 */
#include "Rasterizer.h"

#include "HatchPatterns.h"
#include "OutlinePoints.h"
#include "PenLines.h"
#include "RegionShapes.h"

#include "dockrunnershape/Color.h"

#include <algorithm>
#include <array>

namespace raster {

using namespace shape;

namespace {

// Packs the colour as 0x00RRGGBB, the form Rop2::Apply takes for the pen and device operands.
uint32_t DeviceRgb(TColor color)
{
    const TColor c = ColorToRGB(color);
    return (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}

// The pen's width in pixels as GDI sees it: a clear pen has none, a zero
// width is one pixel.
int32_t PenWidth(const PenState& pen) { return pen.Style == psClear ? 0 : std::max<int32_t>(pen.Width, 1); }
bool IsWide(const PenState& pen) { return PenWidth(pen) > 1; }

// The dash pattern of a one-pixel pen; a wide pen is drawn solid whatever its style.
std::span<const uint8_t> DashPattern(TPenStyle style)
{
    // Lengths in pixels, on then off by turns: dashDot is 9 on, 6 off, 3 on, 6 off.
    static constexpr std::array<uint8_t, 2> dash = {18, 6};
    static constexpr std::array<uint8_t, 2> dot = {3, 3};
    static constexpr std::array<uint8_t, 4> dashDot = {9, 6, 3, 6};
    static constexpr std::array<uint8_t, 6> dashDotDot = {9, 3, 3, 3, 3, 3};
    switch (style) {
    case psDash: return dash;
    case psDot: return dot;
    case psDashDot: return dashDot;
    case psDashDotDot: return dashDotDot;
    // Solid, clear, inside-frame and any other style give an empty pattern.
    default: return {};
    }
}

// One axis of FillRect: [a, b) upright, [b + 1, a + 1) inverted.
std::pair<int64_t, int64_t> FillAxis(int32_t a, int32_t b)
{
    // Worked in 64 bits so that b + 1 cannot overflow at INT32_MAX; a = 10, b = 4 gives [5, 11).
    return a <= b ? std::pair<int64_t, int64_t>{a, b} : std::pair<int64_t, int64_t>{int64_t(b) + 1, int64_t(a) + 1};
}

// The box a figure's outline runs around: normalised, pulled in for an
// inside-frame pen so that the pen stays inside. None for a box with no
// width or height.
std::optional<Rect> PenBox(Rect box, const PenState& pen)
{
    Rect r = box.normalised();
    if (r.left == r.right || r.top == r.bottom)
        return std::nullopt;
    if (pen.Style == psInsideFrame) {
        const int32_t w = PenWidth(pen);
        // Width 5 pulls every side in by 2; width 4 pulls left and top in by 2 but right and
        // bottom by only 1.
        r.left += w / 2;
        r.top += w / 2;
        r.right -= (w - 1) / 2;
        r.bottom -= (w - 1) / 2;
    }
    return r;
}

} // namespace

// The clip starts as the bounds cut to the target's own rectangle, so no write can leave the pixel
// buffer; m_held is declared after m_target and m_clip, so both exist when it takes them.
Rasterizer::Rasterizer(PixelTarget target, Rect bounds, Point drawOrigin)
    : m_target(target), m_clip(bounds.intersected(target.DeviceRect())), m_drawOrigin(drawOrigin),
      m_held(m_target, m_clip)
{
}

Rect Rasterizer::ToDevice(Rect box) const { return box.shifted(m_drawOrigin.x, m_drawOrigin.y); }

void Rasterizer::SelectClip(const SpanRegion* clip)
{
    // Held fills are painted through the clip that was in force when they were asked for.
    Flush();
    m_clip.Select(clip);
}

// ---- painting ---------------------------------------------------------------

void Rasterizer::PaintSpan(int32_t y, int32_t left, int32_t right, uint32_t rgb, TBrushStyle style, Rop2 rop)
{
    // The span is already clipped, so every pixel of it lies in the target.
    uint32_t* p = m_target.At(left, y);
    const bool hatch = IsHatch(style);
    // A copy-like operation ignores the device, so one result, computed against 0, serves the
    // whole run.
    if (!hatch && rop.IsCopyLike()) {
        FillPixels(p, right - left, rop.Apply(rgb, 0));
        return;
    }
    // A hatch writes only the pixels its pattern covers and leaves the others alone.
    for (int32_t x = left; x < right; ++x, ++p)
        if (!hatch || HatchCovers(style, x, y))
            *p = rop.Apply(rgb, *p);
}

void Rasterizer::PaintRegion(const SpanRegion& region, uint32_t rgb, TBrushStyle style, Rop2 rop)
{
    // A clear brush or an operation that keeps the device paints nothing at all.
    if (style == bsClear || rop.LeavesDevice())
        return;
    if (style == bsSolid && rop.IsCopyLike()) {
        m_held.Hold(region, rop.Apply(rgb, 0));
        return;
    }
    // Pixels are read or written directly below, so what is held must land first.
    Flush();
    m_clip.ClipInto(region, m_clipped);
    for (const Span& s : m_clipped.Spans())
        PaintSpan(s.y, s.left, s.right, rgb, style, rop);
}

void Rasterizer::Flush()
{
    m_held.Flush();
}

void Rasterizer::StrokeCosmetic(std::span<const Point> ring, const PenState& pen, const BrushState& brush)
{
    const Rop2 rop = RopFor(pen.Mode);
    // Fewer than two vertices draw nothing.
    if (ring.size() < 2 || rop.LeavesDevice())
        return;
    Flush();
    const uint32_t penRgb = DeviceRgb(pen.Color);
    const bool opaqueGaps = brush.Style == bsSolid;
    const uint32_t gapRgb = DeviceRgb(brush.Color);
    // One walk serves every side of the ring, so the dashes run on round the corners.
    DashWalk dashes(DashPattern(pen.Style));
    auto plot = [&](int32_t x, int32_t y) {
        // The walk moves on for pixels outside the clip too, so clipping never shifts the pattern.
        const bool on = dashes.Next();
        if ((on || opaqueGaps) && m_clip.Contains(x, y)) {
            uint32_t* p = m_target.At(x, y);
            *p = rop.Apply(on ? penRgb : gapRgb, *p);
        }
    };
    // The modulo adds the closing side back to the first vertex; each side stops short of its end,
    // so every vertex is drawn once.
    for (size_t i = 0; i < ring.size(); ++i)
        ForEachLinePixel(ring[i], ring[(i + 1) % ring.size()], plot);
}

// ---- figures ----------------------------------------------------------------

struct Rasterizer::Figure {
    // Refers to m_shape, so a figure's inside lives only until the next figure is built.
    SpanRegion& interior;     // what the brush fills, before the outline is taken out
    std::vector<Point> ring;  // the outline's vertices, closed
};

void Rasterizer::DrawFigure(Figure& figure, const PenState& pen, const BrushState& brush)
{
    const Rop2 rop = RopFor(pen.Mode);
    const uint32_t brushRgb = DeviceRgb(brush.Color);
    if (!IsWide(pen)) {
        // The inside first, so that the outline lies over it.
        PaintRegion(figure.interior, brushRgb, brush.Style, rop);
        if (pen.Style != psClear)
            StrokeCosmetic(figure.ring, pen, brush);
        return;
    }
    // A wide pen's outline is a region: the inside gives way to it, and each
    // pixel is painted once, whatever the mode.
    const SpanRegion outline = WideRingRegion(figure.ring, PenWidth(pen), m_clip.Bounds());
    // Taking the outline out of the inside keeps a mode such as XOR from painting the shared
    // pixels twice and cancelling.
    PaintRegion(SpanRegion::Combine(figure.interior, outline, SetOp::Diff), brushRgb, brush.Style, rop);
    PaintRegion(outline, DeviceRgb(pen.Color), bsSolid, rop);
}

void Rasterizer::FillRect(Rect box, const BrushState& brush)
{
    // Rop2{} is a plain copy, so the pen's mode is never consulted.
    const auto [x0, x1] = FillAxis(box.left, box.right);
    const auto [y0, y1] = FillAxis(box.top, box.bottom);
    const Rect device = m_clip.Bounds();
    // The shift and clamp are done in 64 bits, so a box near the int32 limits cannot overflow when
    // moved by the origin.
    auto clampX = [&](int64_t v) { return int32_t(std::clamp<int64_t>(v + m_drawOrigin.x, device.left, device.right)); };
    auto clampY = [&](int64_t v) { return int32_t(std::clamp<int64_t>(v + m_drawOrigin.y, device.top, device.bottom)); };
    RectSpans(Rect::fromLTRB(clampX(x0), clampY(y0), clampX(x1), clampY(y1)), device, m_shape);
    PaintRegion(m_shape, DeviceRgb(brush.Color), brush.Style, Rop2{});
}

void Rasterizer::Rectangle(Rect box, const PenState& pen, const BrushState& brush)
{
    const auto r = PenBox(ToDevice(box), pen);
    if (!r)
        return;
    Figure figure{m_shape, pen.Style != psClear ? RectangleRing(*r) : std::vector<Point>{}};
    // m_shape still holds the previous figure's inside.
    figure.interior.Clear();
    const int32_t w = PenWidth(pen);
    const int32_t right = r->right - 1, bottom = r->bottom - 1; // the outline's last column and row
    // With a one-pixel pen on a box 0..10 wide the outline takes columns 0 and 9 and the inside
    // 1..8; a clear pen (w = 0) gives the inside 0..8, dropping the last column.
    if (brush.Style != bsClear) {
        // A one-pixel pen (or none) leaves the inside its own pixels; a wide
        // pen's outline is taken out of the whole box.
        const Rect inside = IsWide(pen) ? Rect::fromLTRB(r->left, r->top, right, bottom)
                                        : Rect::fromLTRB(r->left + (w + 1) / 2, r->top + (w + 1) / 2, right - w / 2,
                                                         bottom - w / 2);
        if (inside.left < inside.right && inside.top < inside.bottom)
            RectSpans(inside, m_clip.Bounds(), figure.interior);
    }
    DrawFigure(figure, pen, brush);
}

void Rasterizer::RoundRect(Rect box, int32_t cornerWidth, int32_t cornerHeight, const PenState& pen,
                           const BrushState& brush)
{
    const auto r = PenBox(ToDevice(box), pen);
    if (!r)
        return;
    // abs is taken in 64 bits so that INT32_MIN does not overflow; the corner is cut to the box's
    // size.
    const int32_t ew = int32_t(std::min<int64_t>(int64_t(r->right) - r->left, std::abs(int64_t(cornerWidth))));
    const int32_t eh = int32_t(std::min<int64_t>(int64_t(r->bottom) - r->top, std::abs(int64_t(cornerHeight))));
    if (ew <= 2 || eh <= 2) {
        // The original box goes on, since Rectangle does its own shift and pen adjustment.
        Rectangle(box, pen, brush);
        return;
    }
    Figure figure{m_shape, {}};
    figure.interior.Clear();
    if (brush.Style != bsClear)
        RoundRectSpans(Rect::fromLTRB(r->left, r->top, r->right + 1, r->bottom + 1), ew, eh, m_clip.Bounds(), figure.interior);
    // A clear pen draws no outline: its vertices are not needed.
    if (pen.Style != psClear)
        figure.ring = RoundRectRing(*r, ew, eh);
    DrawFigure(figure, pen, brush);
}

void Rasterizer::Ellipse(Rect box, const PenState& pen, const BrushState& brush)
{
    const Rect n = box.normalised();
    // A round rectangle whose corners are as large as the whole box.
    RoundRect(box, int32_t(int64_t(n.right) - n.left), int32_t(int64_t(n.bottom) - n.top), pen, brush);
}

void Rasterizer::Pie(Rect box, Point start, Point end, const PenState& pen, const BrushState& brush)
{
    const auto r = PenBox(ToDevice(box), pen);
    if (!r)
        return;
    // The middle of the pen box, rounded toward the top left.
    const Point centre{r->left + (r->right - r->left) / 2, r->top + (r->bottom - r->top) / 2};
    // The arc's end points become offsets from the centre, in device coordinates.
    auto relative = [&](Point p) { return Point{p.x + m_drawOrigin.x - centre.x, p.y + m_drawOrigin.y - centre.y}; };
    Figure figure{m_shape, ArcPoints(*r, relative(start), relative(end))};
    // The centre closes the arc into a wedge.
    figure.ring.push_back(centre);
    figure.interior.Clear();
    // Only the centre is there when the arc yields no points.
    if (figure.ring.size() < 2)
        return;
    if (brush.Style != bsClear)
        PolygonSpans(figure.ring, FillRule::Winding, m_clip.Bounds(), figure.interior);
    DrawFigure(figure, pen, brush);
}

void Rasterizer::Polygon(std::span<const Point> points, const PenState& pen, const BrushState& brush)
{
    if (points.size() < 2)
        return;
    Figure figure{m_shape, {}};
    figure.interior.Clear();
    figure.ring.reserve(points.size());
    for (Point p : points)
        figure.ring.push_back({p.x + m_drawOrigin.x, p.y + m_drawOrigin.y});
    if (brush.Style != bsClear)
        PolygonSpans(figure.ring, FillRule::Alternate, m_clip.Bounds(), figure.interior);
    DrawFigure(figure, pen, brush);
}

} // namespace raster
