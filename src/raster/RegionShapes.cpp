#include "RegionShapes.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace raster {

using shape::Point;
using shape::Rect;

namespace {

// Wide enough for products of two 32-bit differences.
__extension__ typedef __int128 Wide;

// The smallest integer at or above num / den, den > 0.
template <class T>
int64_t CeilDiv(T num, T den)
{
    T q = num / den;
    if (num % den != 0 && num > 0)
        ++q;
    return int64_t(q);
}

struct Edge {
    Point upper;
    Point lower;
    int winding; // +1 when the polygon runs downwards along it
};

std::vector<Edge> EdgesOf(std::span<const Point> points)
{
    std::vector<Edge> edges;
    edges.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Point a = points[i];
        const Point b = points[(i + 1) % points.size()];
        if (a.y == b.y)
            continue;
        edges.push_back(a.y < b.y ? Edge{a, b, 1} : Edge{b, a, -1});
    }
    return edges;
}

// Where an edge crosses row y, rounded up: the first pixel on or right of it.
// A figure's coordinates are small enough for the product to fit in 64
// bits, whose division costs a fraction of a 128-bit one.
int64_t CrossingAt(const Edge& e, int32_t y)
{
    const int64_t down = int64_t(y) - e.upper.y, across = int64_t(e.lower.x) - e.upper.x;
    const int64_t height = int64_t(e.lower.y) - e.upper.y;
    constexpr int64_t kNarrow = int64_t(1) << 31;
    if (down < kNarrow && std::abs(across) < kNarrow)
        return e.upper.x + CeilDiv<int64_t>(down * across, height);
    return e.upper.x + CeilDiv<Wide>(Wide(down) * across, height);
}

int32_t Clamp(int64_t v, const Rect& limit) { return int32_t(std::clamp<int64_t>(v, limit.left, limit.right)); }

} // namespace

SpanRegion RectRegion(Rect box, Rect limit)
{
    SpanRegion out;
    RectSpans(box, limit, out);
    return out;
}

SpanRegion RoundRectRegion(Rect box, int32_t cornerWidth, int32_t cornerHeight, Rect limit)
{
    SpanRegion out;
    RoundRectSpans(box, cornerWidth, cornerHeight, limit, out);
    return out;
}

SpanRegion PolygonRegion(std::span<const Point> points, FillRule rule, Rect limit)
{
    SpanRegion out;
    PolygonSpans(points, rule, limit, out);
    return out;
}

void RectSpans(Rect box, Rect limit, SpanRegion& out)
{
    out.Clear();
    const Rect b = box.normalised();
    const int32_t left = std::max(b.left, limit.left), right = std::min(b.right, limit.right);
    const int32_t top = std::max(b.top, limit.top), bottom = std::min(b.bottom, limit.bottom);
    if (left >= right || top >= bottom)
        return;
    // One span a row in order: written straight into the storage.
    Span* next = out.Grow(size_t(int64_t(bottom) - top));
    for (int32_t y = top; y < bottom; ++y)
        *next++ = {y, left, right};
    out.TrimTo(next);
}

void RoundRectSpans(Rect box, int32_t cornerWidth, int32_t cornerHeight, Rect limit, SpanRegion& out)
{
    out.Clear();
    Rect b = box.normalised();
    b.right = int32_t(int64_t(b.right) - 1);
    b.bottom = int32_t(int64_t(b.bottom) - 1);
    const int64_t ew = std::min<int64_t>(int64_t(b.right) - b.left, std::abs(int64_t(cornerWidth)));
    const int64_t eh = std::min<int64_t>(int64_t(b.bottom) - b.top, std::abs(int64_t(cornerHeight)));
    if (ew < 2 || eh < 2) {
        RectSpans(b, limit, out);
        return;
    }

    // The corner's inset on each of its rows, lower half of the corner
    // ellipse, stepped with an integer error term (Zingl's ellipse walk).
    // Rows the walk never reaches (it stops at the corner's middle column,
    // short of the last rows of a corner far taller than wide) stay empty.
    constexpr int64_t kEmptyRow = -1;
    thread_local std::vector<int64_t> inset;
    inset.assign(size_t(eh), kEmptyRow);
    const int64_t a = ew - 1, bb = eh - 1;
    const int64_t aa8 = 8 * a * a, bb8 = 8 * bb * bb;
    int64_t stepX = 4 * bb * bb * (1 - a);
    int64_t stepY = 4 * a * a * (1 + bb % 2);
    int64_t err = stepX + stepY + a * a * (bb % 2);
    int64_t x = 0, y = eh / 2;
    inset[size_t(y)] = 0;
    while (x <= ew / 2) {
        const int64_t twice = 2 * err;
        if (twice >= stepX) {
            ++x;
            stepX += bb8;
            err += stepX;
        }
        if (twice <= stepY) {
            ++y;
            stepY += aa8;
            err += stepY;
            if (y < eh)
                inset[size_t(y)] = x;
        }
    }
    for (int64_t i = 0; i < eh / 2; ++i)
        inset[size_t(i)] = inset[size_t(bb - i)];

    const int64_t middleEnd = int64_t(b.bottom) - eh + eh / 2; // last row of the straight middle
    const int64_t top = std::max<int64_t>(b.top, limit.top), bottom = std::min<int64_t>(b.bottom, limit.bottom);
    if (top >= bottom)
        return;
    Span* next = out.Grow(size_t(bottom - top));
    auto rows = [&](int64_t from, int64_t to, auto insetOf) {
        for (int64_t y = from; y < to; ++y) {
            const int64_t in = insetOf(y);
            const int32_t left = Clamp(b.left + in, limit), right = Clamp(b.right - in, limit);
            if (in != kEmptyRow && left < right)
                *next++ = {int32_t(y), left, right};
        }
    };
    const int64_t cornerEnd = std::min<int64_t>(bottom, int64_t(b.top) + eh / 2);
    const int64_t middle = inset[size_t(eh / 2)];
    const int64_t bottomCornerTop = int64_t(b.bottom) - eh;
    rows(top, cornerEnd, [&](int64_t y) { return inset[size_t(y - b.top)]; });
    rows(std::max(top, cornerEnd), std::min(bottom, middleEnd + 1), [&](int64_t) { return middle; });
    rows(std::max(top, middleEnd + 1), bottom, [&](int64_t y) { return inset[size_t(y - bottomCornerTop)]; });
    out.TrimTo(next);
}

void PolygonSpans(std::span<const Point> points, FillRule rule, Rect limit, SpanRegion& out)
{
    out.Clear();
    const std::vector<Edge> edges = EdgesOf(points);
    if (edges.empty())
        return;
    int32_t top = INT32_MAX, bottom = INT32_MIN;
    for (const Edge& e : edges) {
        top = std::min(top, e.upper.y);
        bottom = std::max(bottom, e.lower.y);
    }
    top = std::max(top, limit.top);
    bottom = std::min(bottom, limit.bottom);

    std::vector<std::pair<int64_t, int>> crossings;
    crossings.reserve(edges.size());
    for (int32_t y = top; y < bottom; ++y) {
        crossings.clear();
        for (const Edge& e : edges)
            if (e.upper.y <= y && y < e.lower.y)
                crossings.emplace_back(CrossingAt(e, y), e.winding);
        std::sort(crossings.begin(), crossings.end());
        int winding = 0;
        int64_t start = 0;
        for (size_t i = 0; i < crossings.size(); ++i) {
            const bool wasIn = rule == FillRule::Winding ? winding != 0 : (i % 2) == 1;
            winding += crossings[i].second;
            const bool isIn = rule == FillRule::Winding ? winding != 0 : (i % 2) == 0;
            if (!wasIn && isIn)
                start = crossings[i].first;
            else if (wasIn && !isIn)
                out.Append(y, Clamp(start, limit), Clamp(crossings[i].first, limit));
        }
    }
}

} // namespace raster
