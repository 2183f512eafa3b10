#pragma once

#include "SpanRegion.h"

#include "dockrunnershape/Geometry.h"

#include <span>

namespace raster {

enum class FillRule : uint8_t { Alternate, Winding };

// Regions built the way GDI builds them, cut to `limit` (pixels outside it
// can never be painted, and cutting every operand alike cuts every
// combination alike). Boxes may come in any orientation.

// Columns left .. right - 1, rows top .. bottom - 1 of the normalised box.
SpanRegion RectRegion(shape::Rect box, shape::Rect limit);

// GDI's round-rectangle region: the box loses its right column and bottom
// row, and each corner follows a quarter of an ellipse cornerWidth x
// cornerHeight traced with integer steps. Corners under two pixels give the
// (shrunk) rectangle. An elliptic region is the corner as large as the box.
SpanRegion RoundRectRegion(shape::Rect box, int32_t cornerWidth, int32_t cornerHeight, shape::Rect limit);

// The pixels of a polygon: on row y, pixel x is inside when the edges
// crossing that row at or left of x (an edge at exact x included, edges
// taking rows from their upper end to just above their lower end) wind
// around it by the rule.
SpanRegion PolygonRegion(std::span<const shape::Point> points, FillRule rule, shape::Rect limit);

// The same into `out`, whose storage is reused: a paint builds hundreds of
// figures and allocates for none of them once the storage has grown.
void RectSpans(shape::Rect box, shape::Rect limit, SpanRegion& out);
void RoundRectSpans(shape::Rect box, int32_t cornerWidth, int32_t cornerHeight, shape::Rect limit, SpanRegion& out);
void PolygonSpans(std::span<const shape::Point> points, FillRule rule, shape::Rect limit, SpanRegion& out);

} // namespace raster
