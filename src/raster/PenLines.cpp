#include "PenLines.h"

#include "RegionShapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace raster {

using shape::Point;
using shape::Rect;

void ForEachLinePixel(Point from, Point to, const std::function<void(int32_t, int32_t)>& visit)
{
    const int64_t dx = int64_t(to.x) - from.x, dy = int64_t(to.y) - from.y;
    const int64_t adx = std::llabs(dx), ady = std::llabs(dy);
    const bool xMajor = adx > ady;
    // Octants numbered clockwise from +x; lines in octants 3, 5, 6 and 8 round their ties the other way.
    const bool bias = (dy > 0 && dx <= 0 && -dx <= dy) || (dy <= 0 && dx < 0) || (dy <= 0 && dx >= 0 && dx > -dy);
    const int xStep = dx > 0 ? 1 : -1;
    const int yStep = dy > 0 ? 1 : -1;
    const int64_t major = xMajor ? adx : ady, minor = xMajor ? ady : adx;
    int64_t err = 2 * minor - major;
    int64_t x = from.x, y = from.y;
    for (int64_t n = 0; n < major; ++n) {
        visit(int32_t(x), int32_t(y));
        const bool side = err + (bias ? 1 : 0) > 0;
        err += side ? 2 * minor - 2 * major : 2 * minor;
        if (xMajor) {
            x += xStep;
            if (side)
                y += yStep;
        } else {
            y += yStep;
            if (side)
                x += xStep;
        }
    }
}

DashWalk::DashWalk(std::span<const uint8_t> pattern)
{
    m_count = uint8_t(std::min(pattern.size(), m_lengths.size()));
    std::copy_n(pattern.begin(), m_count, m_lengths.begin());
    m_left = m_count ? m_lengths[0] : 0;
}

bool DashWalk::Next()
{
    if (m_count == 0)
        return true;
    const bool on = m_index % 2 == 0;
    if (--m_left == 0) {
        m_index = uint8_t((m_index + 1) % m_count);
        m_left = m_lengths[m_index];
    }
    return on;
}

namespace {

double RoundHalfAway(double f) { return f > 0 ? std::floor(f + 0.5) : std::ceil(f - 0.5); }

// The band of one side from a to b; none for a side of no length.
SpanRegion SideBand(Point a, Point b, int32_t width, Rect limit)
{
    const int32_t dx = b.x - a.x, dy = b.y - a.y;
    if (dy == 0) {
        const int32_t top = a.y - width / 2;
        return RectRegion(Rect::fromLTRB(std::min(a.x, b.x), top, std::max(a.x, b.x), top + width), limit);
    }
    if (dx == 0) {
        const int32_t left = a.x - width / 2;
        return RectRegion(Rect::fromLTRB(left, std::min(a.y, b.y), left + width, std::max(a.y, b.y)), limit);
    }
    // The band's half widths across each axis, the half on the left of
    // travel rounded from w/2 and the other from (w+1)/2.
    const double len = std::hypot(double(dx), double(dy));
    const double wx = width * std::abs(dy) / len, wy = width * std::abs(dx) / len;
    Point narrow{int32_t(RoundHalfAway(wx / 2)), int32_t(RoundHalfAway(wy / 2))};
    Point wide{int32_t(RoundHalfAway((wx + 1) / 2)), int32_t(RoundHalfAway((wy + 1) / 2))};
    if (dx < 0) {
        wide.y = -wide.y;
        narrow.y = -narrow.y;
    }
    if (dy < 0) {
        std::swap(narrow, wide);
        wide.x = -wide.x;
        narrow.x = -narrow.x;
    }
    const std::array<Point, 4> quad = {{{a.x - narrow.x, a.y + narrow.y},
                                        {a.x + wide.x, a.y - wide.y},
                                        {b.x + wide.x, b.y - wide.y},
                                        {b.x - narrow.x, b.y + narrow.y}}};
    return PolygonRegion(quad, FillRule::Alternate, limit);
}

} // namespace

SpanRegion WideRingRegion(std::span<const Point> points, int32_t width, Rect limit)
{
    // Repeated points at either end of the list add nothing.
    size_t first = 0, count = points.size();
    while (count > 2 && points[first] == points[first + 1])
        ++first, --count;
    while (count > 2 && points[first + count - 1] == points[first + count - 2])
        --count;
    const std::span<const Point> ring = points.subspan(first, count);

    // Every part's spans are gathered first and merged once: a ring of a
    // large ellipse has thousands of corners.
    std::vector<Span> parts;
    auto add = [&](const SpanRegion& part) { parts.insert(parts.end(), part.Spans().begin(), part.Spans().end()); };
    // The disc GDI rounds corners with: an elliptic region centred on the corner's pixel.
    const int32_t h = width / 2, H = (width + 1) / 2 + 1;
    auto addDisc = [&](Point at) {
        add(RoundRectRegion(Rect::fromLTRB(at.x - h, at.y - h, at.x + H, at.y + H), H + h, H + h, limit));
    };
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        const Point a = ring[i], b = ring[(i + 1) % n];
        const bool empty = a == b;
        if (!empty)
            add(SideBand(a, b, width, limit));
        // Corners: where the side starts (skipped for an empty side in the
        // middle of the ring), and where the ring closes.
        if (i > 0 && (!empty || i == n - 1))
            addDisc(a);
    }
    addDisc(ring[0]);
    return SpanRegion::UnionOf(std::move(parts));
}

} // namespace raster
