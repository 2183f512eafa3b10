/*
 * Intersects the selected clip region with the device bounds and indexes its spans by row. Row,
 * RowsFrom, ClipInto and Fill then reach a row's spans directly. With no clip selected, every
 * row's spans are the single bounds span.
 */
#include "DeviceClip.h"

#include "RegionShapes.h"

#include <algorithm>

namespace raster {

using namespace shape;

DeviceClip::DeviceClip(Rect bounds)
    : m_bounds(bounds), m_boundsRow{0, bounds.left, bounds.right}
{
}

void DeviceClip::Select(const SpanRegion* clip)
{
    m_isBounds = clip == nullptr;
    m_clip = clip ? SpanRegion::Combine(*clip, RectRegion(m_bounds, m_bounds), SetOp::And) : SpanRegion{};
    // One entry per row plus one past the bottom, so row + 1 always exists. For example, top 10
    // and bottom 13 give four entries.
    m_rows.assign(size_t(std::max(0, m_bounds.bottom - m_bounds.top)) + 1, 0);
    const auto spans = m_clip.Spans();
    size_t i = 0;
    for (int32_t y = m_bounds.top; y <= m_bounds.bottom; ++y) {
        // Relies on spans sorted by row. Each entry is the index of the first span on or below row
        // y.
        while (i < spans.size() && spans[i].y < y)
            ++i;
        m_rows[size_t(y - m_bounds.top)] = uint32_t(i);
    }
}

bool DeviceClip::Contains(int32_t x, int32_t y) const
{
    if (x < m_bounds.left || x >= m_bounds.right || y < m_bounds.top || y >= m_bounds.bottom)
        return false;
    return m_isBounds || m_clip.Contains(x, y);
}

std::span<const Span> DeviceClip::Row(int32_t y) const
{
    if (m_isBounds)
        return {&m_boundsRow, 1};
    const size_t row = size_t(y - m_bounds.top);
    // A row's span count is the next row's start minus its own. y must lie within the bounds.
    return m_clip.Spans().subspan(m_rows[row], m_rows[row + 1] - m_rows[row]);
}

DeviceClip::Rows DeviceClip::RowsFrom(int32_t y) const
{
    if (m_isBounds)
        return {&m_boundsRow, nullptr};
    // Offset so that starts[k] belongs to row y + k.
    return {m_clip.Spans().data(), m_rows.data() + (y - m_bounds.top)};
}

void DeviceClip::ClipInto(const SpanRegion& region, SpanRegion& out) const
{
    out.Clear();
    for (const Span& s : region.Spans()) {
        if (s.y < m_bounds.top || s.y >= m_bounds.bottom)
            continue;
        const int32_t left = std::max(s.left, m_bounds.left), right = std::min(s.right, m_bounds.right);
        // The bounded span is split by each clip span on its row.
        for (const Span& c : Row(s.y))
            out.Append(s.y, std::max(left, c.left), std::min(right, c.right));
    }
}

void DeviceClip::Fill(const PixelTarget& target, int32_t y, int32_t left, int32_t right, uint32_t pixel) const
{
    if (y < m_bounds.top || y >= m_bounds.bottom)
        return;
    left = std::max(left, m_bounds.left);
    right = std::min(right, m_bounds.right);
    for (const Span& c : Row(y)) {
        const int32_t l = std::max(left, c.left), r = std::min(right, c.right);
        if (l < r)
            FillPixels(target.At(l, y), r - l, pixel);
    }
}

} // namespace raster
