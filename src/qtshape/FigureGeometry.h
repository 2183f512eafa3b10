#pragma once

#include "Geometry.h"

#include <QPainterPath>
#include <QRect>
#include <QRectF>

#include <optional>
#include <span>

namespace qtshape {

// Pixel geometry of the canvas requests. A path coordinate X names pixel X;
// the outline runs through the pixels of the path (see PenRules) and a fill
// takes the pixels whose centres lie inside it.

// Where a fill path goes so that it covers the pixels whose centres are
// inside the path through pixel centres, a centre on a left or top edge
// counting as inside and one on a right or bottom edge as outside: GDI's rule,
// which leaves a clear-pen Rectangle (0, 0, 10, 10) filling columns 0 to 8.
// Qt settles such ties the other way, hence a shift just short of half a pixel.
inline constexpr QPointF kFillOffset{0.5 - 1.0 / 32, 0.5 - 1.0 / 32};

// The pixels FillRect covers: columns left .. right - 1 and rows top .. bottom - 1;
// when top lies below bottom, rows bottom + 1 .. top (likewise for columns).
QRect FillRectArea(shape::Rect box);

// The path box of a Rectangle, Ellipse, RoundRect or Pie over `box`: the box
// normalised, its right and bottom edges pulled in by one so that the outline
// runs through the last pixel inside. None when the box has no width or height.
std::optional<QRectF> FigureBox(shape::Rect box);

// The pixels a fill of a rectangular figure box covers: its left and top
// columns and rows, not its right and bottom ones (see kFillOffset).
QRect FilledArea(QRectF figureBox);

// The box pulled in so that a pen of `penWidth` centred on its outline stays
// inside the original box (psInsideFrame).
QRectF InsideFrameBox(QRectF figureBox, int penWidth);

QPainterPath RectanglePath(QRectF figureBox);
QPainterPath EllipsePath(QRectF figureBox);
QPainterPath RoundRectPath(QRectF figureBox, int cornerWidth, int cornerHeight);
// An arc counterclockwise on screen (y down) from the ray through `start` to
// the ray through `end`, both rays from the box's centre, closed through the
// centre. Equal rays give the whole ellipse.
QPainterPath PiePath(QRectF figureBox, shape::Point start, shape::Point end);
QPainterPath PolygonPath(std::span<const shape::Point> points, Qt::FillRule rule);

} // namespace qtshape
