#include "OutlinePoints.h"

namespace raster {

using shape::Point;
using shape::Rect;

namespace {

// The lower-right quarter of an ellipse width x height traced from its
// rightmost point downwards, relative to the ellipse's box (Zingl's integer walk).
std::vector<Point> QuarterEllipse(int32_t width, int32_t height)
{
    std::vector<Point> points;
    const int64_t a = width - 1, b = height - 1;
    const int64_t aa8 = 8 * a * a, bb8 = 8 * b * b;
    int64_t stepX = 4 * b * b * (1 - a);
    int64_t stepY = 4 * a * a * (1 + b % 2);
    int64_t err = stepX + stepY + a * a * (b % 2);
    Point p{int32_t(a), height / 2};
    while (p.x >= width / 2) {
        const int64_t twice = 2 * err;
        points.push_back(p);
        if (twice >= stepX) {
            --p.x;
            stepX += bb8;
            err += stepX;
        }
        if (twice <= stepY) {
            ++p.y;
            stepY += aa8;
            err += stepY;
        }
    }
    return points;
}

// Where on the quarter-ellipse ring (4 * count positions, counterclockwise
// from the right, y up) the ray through (x, y) leaves it.
int RingPosition(const std::vector<Point>& q, int64_t x, int64_t y)
{
    const int count = int(q.size());
    int i = 0;
    if (y >= 0 && x >= 0) {
        while (i < count && !(q[size_t(i)].x * y <= q[size_t(i)].y * x))
            ++i;
        return i;
    }
    if (y >= 0) {
        while (i < count && !(q[size_t(i)].x * y < q[size_t(i)].y * -x))
            ++i;
        return 2 * count - i;
    }
    if (x >= 0) {
        while (i < count && !(q[size_t(i)].x * -y <= q[size_t(i)].y * x))
            ++i;
        return 4 * count - i;
    }
    while (i < count && !(q[size_t(i)].x * -y < q[size_t(i)].y * -x))
        ++i;
    return 2 * count + i;
}

} // namespace

std::vector<Point> RectangleRing(Rect box)
{
    const int32_t r = box.right - 1, b = box.bottom - 1;
    return {{r, box.top}, {box.left, box.top}, {box.left, b}, {r, b}};
}

std::vector<Point> RoundRectRing(Rect box, int32_t cornerWidth, int32_t cornerHeight)
{
    std::vector<Point> ring = QuarterEllipse(cornerWidth, cornerHeight);
    // The top-right corner, climbing from its right end.
    for (Point& p : ring)
        p = {box.right - cornerWidth + p.x, box.top + cornerHeight - 1 - p.y};
    // Mirrored left, then down; a middle column or row shared by both halves is kept once.
    auto mirror = [&](bool shareMiddle, auto reflect) {
        const size_t count = ring.size();
        size_t end = 2 * count - 1 - (shareMiddle ? 1 : 0);
        ring.resize(end + 1);
        for (size_t i = 0; i < count; ++i)
            ring[end - i] = reflect(ring[i]);
    };
    mirror(cornerWidth % 2 && cornerWidth == box.right - box.left,
           [&](Point p) { return Point{box.left + box.right - 1 - p.x, p.y}; });
    mirror(cornerHeight % 2 && cornerHeight == box.bottom - box.top,
           [&](Point p) { return Point{p.x, box.top + box.bottom - 1 - p.y}; });
    return ring;
}

std::vector<Point> ArcPoints(Rect box, Point start, Point end)
{
    const int32_t width = box.right - box.left, height = box.bottom - box.top;
    std::vector<Point> q = QuarterEllipse(width, height);
    for (Point& p : q)
        p = {p.x - width / 2, p.y - height / 2};
    const int count = int(q.size());
    // Positions count from the right counterclockwise with y up.
    const int from = RingPosition(q, start.x, -int64_t(start.y));
    int to = RingPosition(q, end.x, -int64_t(end.y));
    if (to <= from)
        to += 4 * count;

    std::vector<Point> points;
    points.reserve(size_t(to - from));
    const int32_t cx = box.left + width / 2, cxr = box.right - 1 - width / 2;
    const int32_t cy = box.top + height / 2, cyb = box.bottom - 1 - height / 2;
    for (int i = from; i < to; ++i) {
        const Point& same = q[size_t(i % count)];
        const Point& back = q[size_t(count - 1 - i % count)];
        switch ((i / count) % 4) {
        case 0: points.push_back({cx + same.x, cyb - same.y}); break;
        case 1: points.push_back({cxr - back.x, cyb - back.y}); break;
        case 2: points.push_back({cxr - same.x, cy + same.y}); break;
        default: points.push_back({cx + back.x, cy + back.y}); break;
        }
    }
    return points;
}

} // namespace raster
