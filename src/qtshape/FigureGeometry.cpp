/*
 * Converts the canvas's integer boxes and points into Qt pixel rectangles and painter paths.
 * FillRectArea gives the pixels of FillRect. FigureBox normalises a figure's box and pulls its
 * right and bottom edges in by one, and the path builders and FilledArea take that box.
 * InsideFrameBox shrinks the box for a wide pen. Pixel results are clamped to half the int range.
 */
#include "FigureGeometry.h"

#include <QLineF>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace qtshape {

namespace {

// One axis of FillRect: [a, b) when a <= b; (b, a] when inverted, which is
// [b + 1, a + 1). Computed in 64 bits: the edges may be any 32-bit value.
std::pair<int64_t, int64_t> FillSpan(int32_t a, int32_t b)
{
    // FillSpan(10, 2) gives [3, 11), columns 3 to 10; FillSpan(2, 10) gives [2, 10).
    return a <= b ? std::pair<int64_t, int64_t>{a, b} : std::pair<int64_t, int64_t>{int64_t(b) + 1, int64_t(a) + 1};
}

int ClampToInt(int64_t v)
{
    // Keeping results within half the int range means that the sum of two such values still fits
    // in an int.
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
}

// The parametric angle, in degrees counterclockwise on screen, at which the
// ray from the centre through `p` meets the ellipse of `box`.
double RayAngle(QRectF box, shape::Point p)
{
    const QPointF c = box.center();
    const double rx = box.width() / 2;
    const double ry = box.height() / 2;
    const double dx = p.x - c.x();
    const double dy = c.y() - p.y; // screen y grows downwards
    // A zero radius leaves the offset unscaled, so a flat box still yields a direction rather than
    // dividing by zero.
    const double ex = rx > 0 ? dx / rx : dx;
    const double ey = ry > 0 ? dy / ry : dy;
    return std::atan2(ey, ex) * 180.0 / M_PI;
}

} // namespace

QRect FillRectArea(shape::Rect box)
{
    const auto [x0, x1] = FillSpan(box.left, box.right);
    const auto [y0, y1] = FillSpan(box.top, box.bottom);
    // The inverted case is never empty, so only equal edges on an axis give an empty span, and
    // then nothing is filled.
    if (x1 <= x0 || y1 <= y0)
        return {};
    return QRect(QPoint(ClampToInt(x0), ClampToInt(y0)), QPoint(ClampToInt(x1 - 1), ClampToInt(y1 - 1)));
}

std::optional<QRectF> FigureBox(shape::Rect box)
{
    const double l = std::min(box.left, box.right);
    const double r = std::max(box.left, box.right);
    const double t = std::min(box.top, box.bottom);
    const double b = std::max(box.top, box.bottom);
    if (r == l || b == t)
        return std::nullopt;
    // For box (0, 0, 10, 10) the path box runs from (0, 0) to (9, 9).
    return QRectF(QPointF(l, t), QPointF(r - 1, b - 1));
}

QRect FilledArea(QRectF figureBox)
{
    // The casts truncate toward zero. The (0, 0)-(9, 9) box gives columns and rows 0 to 8, the
    // right and bottom edges being left out.
    return QRect(QPoint(ClampToInt(int64_t(figureBox.left())), ClampToInt(int64_t(figureBox.top()))),
                 QPoint(ClampToInt(int64_t(figureBox.right()) - 1), ClampToInt(int64_t(figureBox.bottom()) - 1)));
}

QRectF InsideFrameBox(QRectF figureBox, int penWidth)
{
    if (penWidth <= 1)
        return figureBox;
    // A pen of width w centred on X covers X - w/2 .. X + (w-1)/2.
    double l = figureBox.left() + penWidth / 2;
    double r = figureBox.right() - (penWidth - 1) / 2;
    double t = figureBox.top() + penWidth / 2;
    double b = figureBox.bottom() - (penWidth - 1) / 2;
    // When the pen is wider than the box, the two sides cross, and both are set to the floor of
    // their midpoint.
    if (r < l)
        l = r = std::floor((l + r) / 2);
    if (b < t)
        t = b = std::floor((t + b) / 2);
    return QRectF(QPointF(l, t), QPointF(r, b));
}

QPainterPath RectanglePath(QRectF figureBox)
{
    QPainterPath path;
    path.addPolygon(QPolygonF({figureBox.topLeft(), figureBox.topRight(), figureBox.bottomRight(),
                               figureBox.bottomLeft()}));
    path.closeSubpath();
    return path;
}

QPainterPath EllipsePath(QRectF figureBox)
{
    QPainterPath path;
    path.addEllipse(figureBox);
    return path;
}

QPainterPath RoundRectPath(QRectF figureBox, int cornerWidth, int cornerHeight)
{
    // Corner sizes count by magnitude and are capped at the box's width and height, then halved
    // into radii; a zero radius on either axis gives a plain rectangle.
    const double rx = std::min<double>(std::abs(double(cornerWidth)), figureBox.width()) / 2;
    const double ry = std::min<double>(std::abs(double(cornerHeight)), figureBox.height()) / 2;
    if (rx <= 0 || ry <= 0)
        return RectanglePath(figureBox);
    QPainterPath path;
    path.addRoundedRect(figureBox, rx, ry, Qt::AbsoluteSize);
    return path;
}

QPainterPath PiePath(QRectF figureBox, shape::Point start, shape::Point end)
{
    const double from = RayAngle(figureBox, start);
    // fmod keeps the sign of the difference, so a negative sweep, or a zero one from equal rays,
    // is lifted by 360: going from 90 to 0 gives -90 + 360 = 270, and equal rays give 360.
    double sweep = std::fmod(RayAngle(figureBox, end) - from, 360.0);
    if (sweep <= 1e-9)
        sweep += 360.0;
    QPainterPath path;
    // Starting at the centre makes the arc begin with a radius, and closeSubpath adds the other
    // radius back to the centre.
    path.moveTo(figureBox.center());
    path.arcTo(figureBox, from, sweep);
    path.closeSubpath();
    return path;
}

QPainterPath PolygonPath(std::span<const shape::Point> points, Qt::FillRule rule)
{
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (shape::Point p : points)
        polygon << QPointF(p.x, p.y);
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    path.setFillRule(rule);
    return path;
}

} // namespace qtshape
