#include "HeldFill.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace raster {

using namespace shape;

namespace {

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

// The parts of a held row's span within one clip span left and right of
// the next fill's span: mostly a ring's pixel or two, their widths changing
// from row to row as no branch predictor can follow. So a part of up to
// four pixels is written as four pixels whatever its width, when the held
// span within the clip is that wide: pixels of the held fill that the next
// one covers take its colour (or a later fill's) when it is painted.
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

HeldFill::HeldFill(const PixelTarget& target, const DeviceClip& clip)
    : m_target(target), m_clip(clip)
{
}

void HeldFill::Hold(const SpanRegion& region, uint32_t pixel)
{
    m_next.Assign(region);
    const bool byRow = m_next.HasOneSpanEachRow();
    // A fill of the same colour inside the held one changes nothing (a
    // gradient often paints each colour twice).
    if (m_holding && pixel == m_heldPixel &&
        (byRow && m_held.HasOneSpanEachRow() ? WithinByRow(m_next, m_held) : Within(m_next, m_held)))
        return;
    if (m_holding && byRow && m_held.HasOneSpanEachRow())
        PaintOutsideRows();
    else if (m_holding)
        PaintOutside();
    std::swap(m_held, m_next);
    m_heldPixel = pixel;
    m_holding = true;
}

void HeldFill::PaintOutside()
{
    // Each held span, less the next fill's spans on its row. Held spans
    // lie within the bounds; the parts left are mostly a pixel or two
    // wide (the rings between nested figures), so they are filled in
    // place against the clip's spans of their row.
    const auto next = m_next.Spans();
    const Rect& bounds = m_clip.Bounds();
    const uint32_t heldPixel = m_heldPixel;
    size_t j = 0;
    for (const Span& s : m_held.Spans()) {
        const std::span<const Span> clip = m_clip.Row(s.y);
        uint32_t* const row = m_target.At(bounds.left, s.y);
        auto fill = [&](int32_t left, int32_t right) {
            if (right - left > 16) {
                m_clip.Fill(m_target, s.y, left, right, heldPixel);
                return;
            }
            for (const Span& c : clip)
                for (int32_t x = std::max(left, c.left), end = std::min(right, c.right); x < end; ++x)
                    row[x - bounds.left] = heldPixel;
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

void HeldFill::PaintOutsideRows()
{
    // Both fills hold one span a row (every figure does): the held rows
    // above and below the next fill are painted whole, and on the rows they
    // share the next fill's span is found by index.
    const auto held = m_held.Spans(), next = m_next.Spans();
    const int32_t heldTop = held.front().y, heldEnd = held.back().y + 1;
    const int32_t top = std::clamp(next.front().y, heldTop, heldEnd);
    const int32_t end = std::clamp(next.back().y + 1, top, heldEnd);
    for (const Span& s : held.first(size_t(top - heldTop)))
        m_clip.Fill(m_target, s.y, s.left, s.right, m_heldPixel);
    for (const Span& s : held.subspan(size_t(end - heldTop)))
        m_clip.Fill(m_target, s.y, s.left, s.right, m_heldPixel);
    if (top < end)
        PaintRings(held.subspan(size_t(top - heldTop), size_t(end - top)), next.data() + (top - next.front().y));
}

void HeldFill::PaintRings(std::span<const Span> held, const Span* next)
{
    // Hundreds of nested figures a paint pass here row by row, so nothing
    // else is done per row. What a row needs is in locals: spans and bounds
    // are 32-bit integers as the pixels are, and members would be read again
    // after every pixel store.
    const RingRow ring{m_clip.Bounds().left, m_heldPixel};
    const ptrdiff_t stride = m_target.stride;
    uint32_t* row = m_target.At(m_clip.Bounds().left, held.front().y);
    const DeviceClip::Rows clip = m_clip.RowsFrom(held.front().y);
    for (size_t k = 0; k < held.size(); ++k, row += stride) {
        const uint32_t first = clip.starts ? clip.starts[k] : 0, end = clip.starts ? clip.starts[k + 1] : 1;
        for (uint32_t c = first; c < end; ++c)
            ring.Paint(row, held[k], next[k], clip.spans[c]);
    }
}

void HeldFill::Flush()
{
    if (!m_holding)
        return;
    for (const Span& s : m_held.Spans())
        m_clip.Fill(m_target, s.y, s.left, s.right, m_heldPixel);
    m_holding = false;
    m_held.Clear();
}

} // namespace raster
