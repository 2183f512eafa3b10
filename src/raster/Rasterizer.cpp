#include "Rasterizer.h"

#include "HatchPatterns.h"
#include "OutlinePoints.h"
#include "PenLines.h"
#include "RegionShapes.h"

#include "Color.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace raster {

using namespace shape;

namespace {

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
    static constexpr std::array<uint8_t, 2> dash = {18, 6};
    static constexpr std::array<uint8_t, 2> dot = {3, 3};
    static constexpr std::array<uint8_t, 4> dashDot = {9, 6, 3, 6};
    static constexpr std::array<uint8_t, 6> dashDotDot = {9, 3, 3, 3, 3, 3};
    switch (style) {
    case psDash: return dash;
    case psDot: return dot;
    case psDashDot: return dashDot;
    case psDashDotDot: return dashDotDot;
    default: return {};
    }
}

Rect Normalised(Rect b)
{
    return Rect::fromLTRB(std::min(b.left, b.right), std::min(b.top, b.bottom), std::max(b.left, b.right),
                          std::max(b.top, b.bottom));
}

Rect Intersect(Rect a, Rect b)
{
    Rect r = Rect::fromLTRB(std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                            std::min(a.bottom, b.bottom));
    if (r.left >= r.right || r.top >= r.bottom)
        return {};
    return r;
}

// One axis of FillRect: [a, b) upright, [b + 1, a + 1) inverted.
std::pair<int64_t, int64_t> FillAxis(int32_t a, int32_t b)
{
    return a <= b ? std::pair<int64_t, int64_t>{a, b} : std::pair<int64_t, int64_t>{int64_t(b) + 1, int64_t(a) + 1};
}

// The box a figure's outline runs around: normalised, pulled in for an
// inside-frame pen so that the pen stays inside. None for a box with no
// width or height.
std::optional<Rect> PenBox(Rect box, const PenState& pen)
{
    Rect r = Normalised(box);
    if (r.left == r.right || r.top == r.bottom)
        return std::nullopt;
    if (pen.Style == psInsideFrame) {
        const int32_t w = PenWidth(pen);
        r.left += w / 2;
        r.top += w / 2;
        r.right -= (w - 1) / 2;
        r.bottom -= (w - 1) / 2;
    }
    return r;
}

// Whether every span of `inner` lies within a span of `outer` on its row.
bool Within(const SpanRegion& inner, const SpanRegion& outer)
{
    const auto o = outer.Spans();
    size_t j = 0;
    for (const Span& s : inner.Spans()) {
        while (j < o.size() && (o[j].y < s.y || (o[j].y == s.y && o[j].right < s.right)))
            ++j;
        if (j == o.size() || o[j].y != s.y || o[j].left > s.left)
            return false;
    }
    return true;
}

// Fills n pixels: short runs one by one, long ones in blocks, which the
// compiler turns into wide stores; the last block ends at the run's end,
// over part of the one before, so that no loop runs for what is left (its
// length changes from run to run and would cost a mispredicted branch).
void FillPixels(uint32_t* p, ptrdiff_t n, uint32_t pixel)
{
    constexpr ptrdiff_t kBlock = 8;
    if (n < kBlock) {
        for (; n > 0; --n)
            *p++ = pixel;
        return;
    }
    uint32_t block[kBlock];
    std::fill_n(block, kBlock, pixel);
    for (ptrdiff_t at = 0; at < n - kBlock; at += kBlock)
        std::memcpy(p + at, block, sizeof block);
    std::memcpy(p + n - kBlock, block, sizeof block);
}

// Whether every span of `inner` lies within `outer`'s span on its row,
// both holding one span on each row from their first to their last: rows
// are found by index.
bool WithinByRow(const SpanRegion& inner, const SpanRegion& outer)
{
    const auto in = inner.Spans(), out = outer.Spans();
    const int64_t first = int64_t(in.front().y) - out.front().y;
    if (first < 0 || first + int64_t(in.size()) > int64_t(out.size()))
        return false;
    for (size_t i = 0; i < in.size(); ++i) {
        const Span& o = out[size_t(first) + i];
        if (in[i].left < o.left || in[i].right > o.right)
            return false;
    }
    return true;
}

// Fills columns left .. right - 1 of a row (none when right <= left), `row`
// pointing at its column `rowLeft`.
inline void FillShort(uint32_t* row, int32_t rowLeft, int32_t left, int32_t right, uint32_t pixel)
{
    if (right - left > 4) {
        FillPixels(row + (left - rowLeft), right - left, pixel);
        return;
    }
    for (int32_t x = left; x < right; ++x)
        row[x - rowLeft] = pixel;
}

// The parts of a held-back row's span within one clip span left and right
// of the next fill's span: mostly a ring's pixel or two, their widths
// changing from row to row as no branch predictor can follow. So a part of
// up to four pixels is written as four pixels whatever its width, when the
// held span within the clip is that wide: pixels of the held fill that the
// next one covers take its colour (or a later fill's) when it is painted.
struct RingRow {
    static constexpr int32_t kQuad = 4;
    int32_t rowLeft; // the column a row's pointer points at
    uint32_t pixel;
    std::array<uint32_t, kQuad> quad = {pixel, pixel, pixel, pixel};

    void Paint(uint32_t* row, Span held, Span next, Span clip) const
    {
        const int32_t from = std::max(held.left, clip.left), to = std::min(held.right, clip.right);
        const int32_t leftEnd = std::min(next.left, to), rightStart = std::max(next.right, from);
        if (to - from < kQuad) {
            FillShort(row, rowLeft, from, leftEnd, pixel);
            FillShort(row, rowLeft, rightStart, to, pixel);
            return;
        }
        if (leftEnd - from <= kQuad)
            FillQuad(row + (from - rowLeft));
        else
            FillPixels(row + (from - rowLeft), leftEnd - from, pixel);
        if (to - rightStart <= kQuad)
            FillQuad(row + (to - kQuad - rowLeft));
        else
            FillPixels(row + (rightStart - rowLeft), to - rightStart, pixel);
    }
    // One wide store.
    void FillQuad(uint32_t* p) const { std::memcpy(p, quad.data(), sizeof quad); }
};

} // namespace

Rasterizer::Rasterizer(PixelTarget target, Rect bounds, Point drawOrigin)
    : m_target(target), m_bounds(Intersect(bounds, target.DeviceRect())), m_drawOrigin(drawOrigin),
      m_boundsRow{0, m_bounds.left, m_bounds.right}
{
}

Rect Rasterizer::ToDevice(Rect box) const { return box.shifted(m_drawOrigin.x, m_drawOrigin.y); }

void Rasterizer::SelectClip(const SpanRegion* clip)
{
    Flush();
    m_clipIsBounds = clip == nullptr;
    m_clip = clip ? SpanRegion::Combine(*clip, RectRegion(m_bounds, m_bounds), SetOp::And) : SpanRegion{};
    m_clipRows.assign(size_t(std::max(0, m_bounds.bottom - m_bounds.top)) + 1, 0);
    const auto spans = m_clip.Spans();
    size_t i = 0;
    for (int32_t y = m_bounds.top; y <= m_bounds.bottom; ++y) {
        while (i < spans.size() && spans[i].y < y)
            ++i;
        m_clipRows[size_t(y - m_bounds.top)] = uint32_t(i);
    }
}

void Rasterizer::ClipInto(const SpanRegion& region, SpanRegion& out) const
{
    out.Clear();
    const auto clip = m_clip.Spans();
    for (const Span& s : region.Spans()) {
        if (s.y < m_bounds.top || s.y >= m_bounds.bottom)
            continue;
        const int32_t left = std::max(s.left, m_bounds.left), right = std::min(s.right, m_bounds.right);
        if (m_clipIsBounds) {
            out.Append(s.y, left, right);
            continue;
        }
        const size_t row = size_t(s.y - m_bounds.top);
        for (uint32_t k = m_clipRows[row]; k < m_clipRows[row + 1]; ++k)
            out.Append(s.y, std::max(left, clip[k].left), std::min(right, clip[k].right));
    }
}

bool Rasterizer::InClip(int32_t x, int32_t y) const
{
    if (x < m_bounds.left || x >= m_bounds.right || y < m_bounds.top || y >= m_bounds.bottom)
        return false;
    return m_clipIsBounds || m_clip.Contains(x, y);
}

// ---- painting ---------------------------------------------------------------

void Rasterizer::PaintSpan(int32_t y, int32_t left, int32_t right, uint32_t rgb, TBrushStyle style, Rop2 rop)
{
    uint32_t* p = m_target.At(left, y);
    const bool hatch = IsHatch(style);
    if (!hatch && rop.IsCopyLike()) {
        FillPixels(p, right - left, rop.Apply(rgb, 0));
        return;
    }
    for (int32_t x = left; x < right; ++x, ++p)
        if (!hatch || HatchCovers(style, x, y))
            *p = rop.Apply(rgb, *p);
}

void Rasterizer::PaintRegion(const SpanRegion& region, uint32_t rgb, TBrushStyle style, Rop2 rop)
{
    if (style == bsClear || rop.LeavesDevice())
        return;
    if (style == bsSolid && rop.IsCopyLike()) {
        m_next.Assign(region);
        HoldBack(rop.Apply(rgb, 0));
        return;
    }
    Flush();
    ClipInto(region, m_next);
    for (const Span& s : m_next.Spans())
        PaintSpan(s.y, s.left, s.right, rgb, style, rop);
}

void Rasterizer::FillClipped(int32_t y, int32_t left, int32_t right, uint32_t pixel)
{
    if (y < m_bounds.top || y >= m_bounds.bottom)
        return;
    left = std::max(left, m_bounds.left);
    right = std::min(right, m_bounds.right);
    if (m_clipIsBounds) {
        if (left < right)
            FillPixels(m_target.At(left, y), right - left, pixel);
        return;
    }
    const auto clip = m_clip.Spans();
    const size_t row = size_t(y - m_bounds.top);
    for (uint32_t k = m_clipRows[row]; k < m_clipRows[row + 1]; ++k) {
        const int32_t l = std::max(left, clip[k].left), r = std::min(right, clip[k].right);
        if (l < r)
            FillPixels(m_target.At(l, y), r - l, pixel);
    }
}

void Rasterizer::HoldBack(uint32_t pixel)
{
    const bool byRow = m_next.HasOneSpanEachRow();
    // A fill of the same colour inside the held one changes nothing (a
    // gradient often paints each colour twice).
    if (m_holding && pixel == m_heldPixel &&
        (byRow && m_held.HasOneSpanEachRow() ? WithinByRow(m_next, m_held) : Within(m_next, m_held)))
        return;
    if (m_holding && byRow && m_held.HasOneSpanEachRow())
        PaintHeldOutsideRows();
    else if (m_holding)
        PaintHeldOutside();
    std::swap(m_held, m_next);
    m_heldPixel = pixel;
    m_holding = true;
}

void Rasterizer::PaintHeldOutside()
{
    // Each held span, less the next fill's spans on its row. Held spans
    // lie within the bounds; the parts left are mostly a pixel or two
    // wide (the rings between nested figures), so they are filled in
    // place against the clip's spans of their row.
    const auto next = m_next.Spans();
    const auto clip = m_clip.Spans();
    const Span everything{0, m_bounds.left, m_bounds.right};
    const uint32_t heldPixel = m_heldPixel;
    size_t j = 0;
    for (const Span& s : m_held.Spans()) {
        const Span* c0 = &everything;
        const Span* c1 = c0 + 1;
        if (!m_clipIsBounds) {
            const size_t row = size_t(s.y - m_bounds.top);
            c0 = clip.data() + m_clipRows[row];
            c1 = clip.data() + m_clipRows[row + 1];
        }
        uint32_t* const row = m_target.At(m_bounds.left, s.y);
        auto fill = [&](int32_t left, int32_t right) {
            if (right - left > 16) {
                FillClipped(s.y, left, right, heldPixel);
                return;
            }
            for (const Span* c = c0; c < c1; ++c)
                for (int32_t x = std::max(left, c->left), end = std::min(right, c->right); x < end; ++x)
                    row[x - m_bounds.left] = heldPixel;
        };
        while (j < next.size() && (next[j].y < s.y || (next[j].y == s.y && next[j].right <= s.left)))
            ++j;
        int32_t x = s.left;
        for (size_t k = j; k < next.size() && next[k].y == s.y && next[k].left < s.right && x < s.right; ++k) {
            if (next[k].left > x)
                fill(x, next[k].left);
            x = std::max(x, next[k].right);
        }
        if (x < s.right)
            fill(x, s.right);
    }
}

void Rasterizer::PaintHeldOutsideRows()
{
    // Both fills hold one span a row (every figure does): the held rows
    // above and below the next fill are painted whole, and on the rows they
    // share the next fill's span is found by index.
    const auto held = m_held.Spans(), next = m_next.Spans();
    const int32_t heldTop = held.front().y, heldEnd = held.back().y + 1;
    const int32_t top = std::clamp(next.front().y, heldTop, heldEnd);
    const int32_t end = std::clamp(next.back().y + 1, top, heldEnd);
    for (const Span& s : held.first(size_t(top - heldTop)))
        FillClipped(s.y, s.left, s.right, m_heldPixel);
    for (const Span& s : held.subspan(size_t(end - heldTop)))
        FillClipped(s.y, s.left, s.right, m_heldPixel);
    if (top < end)
        PaintRings(held.subspan(size_t(top - heldTop), size_t(end - top)), next.data() + (top - next.front().y));
}

void Rasterizer::PaintRings(std::span<const Span> held, const Span* next)
{
    // Hundreds of nested figures a paint pass here row by row, so nothing
    // else is done per row. What a row needs is in locals: spans and bounds
    // are 32-bit integers as the pixels are, and members would be read again
    // after every pixel store.
    const RingRow ring{m_bounds.left, m_heldPixel};
    const ptrdiff_t stride = m_target.stride;
    uint32_t* row = m_target.At(m_bounds.left, held.front().y);
    // Without a clip every row's clip is the bounds' one span.
    const Span* const clip = m_clipIsBounds ? &m_boundsRow : m_clip.Spans().data();
    const uint32_t* const clipRow = m_clipIsBounds ? nullptr : m_clipRows.data() + (held.front().y - m_bounds.top);
    for (size_t k = 0; k < held.size(); ++k, row += stride) {
        const uint32_t first = clipRow ? clipRow[k] : 0, end = clipRow ? clipRow[k + 1] : 1;
        for (uint32_t c = first; c < end; ++c)
            ring.Paint(row, held[k], next[k], clip[c]);
    }
}

void Rasterizer::Flush()
{
    if (!m_holding)
        return;
    for (const Span& s : m_held.Spans())
        FillClipped(s.y, s.left, s.right, m_heldPixel);
    m_holding = false;
    m_held.Clear();
}

void Rasterizer::StrokeCosmetic(std::span<const Point> ring, const PenState& pen, const BrushState& brush)
{
    const Rop2 rop = RopFor(pen.Mode);
    if (ring.size() < 2 || rop.LeavesDevice())
        return;
    Flush();
    const uint32_t penRgb = DeviceRgb(pen.Color);
    const bool opaqueGaps = brush.Style == bsSolid;
    const uint32_t gapRgb = DeviceRgb(brush.Color);
    DashWalk dashes(DashPattern(pen.Style));
    auto plot = [&](int32_t x, int32_t y) {
        const bool on = dashes.Next();
        if ((on || opaqueGaps) && InClip(x, y)) {
            uint32_t* p = m_target.At(x, y);
            *p = rop.Apply(on ? penRgb : gapRgb, *p);
        }
    };
    for (size_t i = 0; i < ring.size(); ++i)
        ForEachLinePixel(ring[i], ring[(i + 1) % ring.size()], plot);
}

// ---- figures ----------------------------------------------------------------

struct Rasterizer::Figure {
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
    const SpanRegion outline = WideRingRegion(figure.ring, PenWidth(pen), m_bounds);
    PaintRegion(SpanRegion::Combine(figure.interior, outline, SetOp::Diff), brushRgb, brush.Style, rop);
    PaintRegion(outline, DeviceRgb(pen.Color), bsSolid, rop);
}

void Rasterizer::FillRect(Rect box, const BrushState& brush)
{
    const auto [x0, x1] = FillAxis(box.left, box.right);
    const auto [y0, y1] = FillAxis(box.top, box.bottom);
    const Rect device = m_bounds;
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
    figure.interior.Clear();
    const int32_t w = PenWidth(pen);
    const int32_t right = r->right - 1, bottom = r->bottom - 1; // the outline's last column and row
    if (brush.Style != bsClear) {
        // A one-pixel pen (or none) leaves the inside its own pixels; a wide
        // pen's outline is taken out of the whole box.
        const Rect inside = IsWide(pen) ? Rect::fromLTRB(r->left, r->top, right, bottom)
                                        : Rect::fromLTRB(r->left + (w + 1) / 2, r->top + (w + 1) / 2, right - w / 2,
                                                         bottom - w / 2);
        if (inside.left < inside.right && inside.top < inside.bottom)
            RectSpans(inside, m_bounds, figure.interior);
    }
    DrawFigure(figure, pen, brush);
}

void Rasterizer::RoundRect(Rect box, int32_t cornerWidth, int32_t cornerHeight, const PenState& pen,
                           const BrushState& brush)
{
    const auto r = PenBox(ToDevice(box), pen);
    if (!r)
        return;
    const int32_t ew = int32_t(std::min<int64_t>(int64_t(r->right) - r->left, std::abs(int64_t(cornerWidth))));
    const int32_t eh = int32_t(std::min<int64_t>(int64_t(r->bottom) - r->top, std::abs(int64_t(cornerHeight))));
    if (ew <= 2 || eh <= 2) {
        Rectangle(box, pen, brush);
        return;
    }
    Figure figure{m_shape, {}};
    figure.interior.Clear();
    if (brush.Style != bsClear)
        RoundRectSpans(Rect::fromLTRB(r->left, r->top, r->right + 1, r->bottom + 1), ew, eh, m_bounds, figure.interior);
    // A clear pen draws no outline: its vertices are not needed.
    if (pen.Style != psClear)
        figure.ring = RoundRectRing(*r, ew, eh);
    DrawFigure(figure, pen, brush);
}

void Rasterizer::Ellipse(Rect box, const PenState& pen, const BrushState& brush)
{
    const Rect n = Normalised(box);
    RoundRect(box, int32_t(int64_t(n.right) - n.left), int32_t(int64_t(n.bottom) - n.top), pen, brush);
}

void Rasterizer::Pie(Rect box, Point start, Point end, const PenState& pen, const BrushState& brush)
{
    const auto r = PenBox(ToDevice(box), pen);
    if (!r)
        return;
    const Point centre{r->left + (r->right - r->left) / 2, r->top + (r->bottom - r->top) / 2};
    auto relative = [&](Point p) { return Point{p.x + m_drawOrigin.x - centre.x, p.y + m_drawOrigin.y - centre.y}; };
    Figure figure{m_shape, ArcPoints(*r, relative(start), relative(end))};
    figure.ring.push_back(centre);
    figure.interior.Clear();
    if (figure.ring.size() < 2)
        return;
    if (brush.Style != bsClear)
        PolygonSpans(figure.ring, FillRule::Winding, m_bounds, figure.interior);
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
        PolygonSpans(figure.ring, FillRule::Alternate, m_bounds, figure.interior);
    DrawFigure(figure, pen, brush);
}

} // namespace raster
