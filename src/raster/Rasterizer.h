#pragma once

#include "DeviceClip.h"
#include "HeldFill.h"
#include "PixelTarget.h"
#include "Rop2.h"
#include "SpanRegion.h"

#include "dockrunnershape/CanvasTypes.h"
#include "dockrunnershape/Geometry.h"

#include <span>
#include <vector>

namespace raster {

// A device context's drawing, as GDI rasterises it, onto 32-bit pixels.
// Drawing coordinates are shifted by `drawOrigin` into device coordinates;
// nothing is painted outside `bounds` (device coordinates) nor outside the
// selected clip. Brushes other than solid leave their gaps alone; the gaps
// of a dashed pen take a solid brush's colour (the background a solid brush
// sets) and are left alone under any other brush.
//
// An opaque fill (a solid brush in a mode that ignores the device) is held
// back until the next request (HeldFill), so that nested figures (a
// gradient's bands) touch each pixel about once. Flush() paints what is held
// back; the destructor does not, so the owner flushes before it reads the pixels.
class Rasterizer {
public:
    Rasterizer(PixelTarget target, shape::Rect bounds, shape::Point drawOrigin);
    // The held fill refers to the target and the clip it paints through.
    Rasterizer(const Rasterizer&) = delete;
    Rasterizer& operator=(const Rasterizer&) = delete;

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

    void Flush();

private:
    struct Figure;
    void DrawFigure(Figure& figure, const shape::PenState& pen, const shape::BrushState& brush);
    // Paints `region` (not yet clipped).
    void PaintRegion(const SpanRegion& region, uint32_t rgb, shape::TBrushStyle style, Rop2 rop);
    void PaintSpan(int32_t y, int32_t left, int32_t right, uint32_t rgb, shape::TBrushStyle style, Rop2 rop);
    void StrokeCosmetic(std::span<const shape::Point> ring, const shape::PenState& pen,
                        const shape::BrushState& brush);
    shape::Rect ToDevice(shape::Rect box) const;

    PixelTarget m_target;
    DeviceClip m_clip;
    shape::Point m_drawOrigin;
    // Storage reused from figure to figure.
    SpanRegion m_shape;   // a figure's inside as built
    SpanRegion m_clipped; // a fill's spans within the clip, to paint
    HeldFill m_held;
};

} // namespace raster
