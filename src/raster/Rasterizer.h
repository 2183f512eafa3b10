#pragma once

#include "PixelTarget.h"
#include "Rop2.h"
#include "SpanRegion.h"

#include "CanvasTypes.h"
#include "Geometry.h"

#include <span>
#include <vector>

namespace raster {

// A device context's drawing, as GDI rasterises it, onto 32-bit pixels.
// Drawing coordinates are shifted by `drawOrigin` into device coordinates;
// nothing is painted outside `bounds` (device coordinates) nor outside the
// selected clip. Brushes other than solid leave their gaps alone; the gaps
// of a dashed pen take a solid brush's colour (the background a solid brush
// sets) and are left alone under any other brush.
class Rasterizer {
public:
    Rasterizer(PixelTarget target, shape::Rect bounds, shape::Point drawOrigin);

    const shape::Rect& Bounds() const { return m_bounds; }
    // None: only the bounds limit painting.
    void SelectClip(const SpanRegion* clip);

    // The brush alone, the pen's mode ignored; an inverted box covers the
    // rows (columns) past its bottom (right) edge up to its top (left) edge.
    void FillRect(shape::Rect box, const shape::BrushState& brush);
    void Rectangle(shape::Rect box, const shape::PenState& pen, const shape::BrushState& brush);
    void RoundRect(shape::Rect box, int32_t cornerWidth, int32_t cornerHeight, const shape::PenState& pen,
                   const shape::BrushState& brush);
    void Ellipse(shape::Rect box, const shape::PenState& pen, const shape::BrushState& brush);
    void Pie(shape::Rect box, shape::Point start, shape::Point end, const shape::PenState& pen,
             const shape::BrushState& brush);
    void Polygon(std::span<const shape::Point> points, const shape::PenState& pen, const shape::BrushState& brush);

private:
    struct Figure;
    void DrawFigure(const Figure& figure, const shape::PenState& pen, const shape::BrushState& brush);
    void PaintRegion(const SpanRegion& region, uint32_t rgb, shape::TBrushStyle style, Rop2 rop);
    void PaintSpan(int32_t y, int32_t left, int32_t right, uint32_t rgb, shape::TBrushStyle style, Rop2 rop);
    void StrokeCosmetic(std::span<const shape::Point> ring, const shape::PenState& pen,
                        const shape::BrushState& brush);
    bool InClip(int32_t x, int32_t y) const;
    shape::Rect ToDevice(shape::Rect box) const;

    PixelTarget m_target;
    shape::Rect m_bounds;
    shape::Point m_drawOrigin;
    SpanRegion m_clip;
    bool m_clipIsBounds = true;
};

} // namespace raster
