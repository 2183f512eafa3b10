#pragma once

#include "dockrunnershape/Geometry.h"

#include <vector>

namespace raster {

// The closed outlines GDI strokes for its figures, as vertex rings in device
// pixels, in the order the pen travels (counterclockwise on screen, which
// sets where a dash pattern starts). `box` is normalised and excludes its
// right and bottom edges.

// The four corners of a rectangle's outline: the last pixel inside on the
// right and bottom, starting at the top-right corner.
std::vector<shape::Point> RectangleRing(shape::Rect box);

// A round rectangle's outline pixel by pixel; corners cornerWidth x
// cornerHeight, already limited to the box and both above two.
std::vector<shape::Point> RoundRectRing(shape::Rect box, int32_t cornerWidth, int32_t cornerHeight);

// The pixels of the ellipse over `box` from the ray through `start` to the
// ray through `end` (both relative to the box's centre), counterclockwise.
std::vector<shape::Point> ArcPoints(shape::Rect box, shape::Point start, shape::Point end);

} // namespace raster
