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
//
// An opaque fill (a solid brush in a mode that ignores the device) is held
// back until the next request: when that is an opaque fill too, only the
// pixels it leaves alone are painted, so that nested figures (a gradient's
// bands) touch each pixel about once. Flush() paints what is held back; the
// destructor does not, so the owner flushes before it reads the pixels.
class Rasterizer {
public:
    Rasterizer(PixelTarget target, shape::Rect bounds, shape::Point drawOrigin);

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
    // Paints `region` (not yet clipped); it may be used as scratch.
    void PaintRegion(const SpanRegion& region, uint32_t rgb, shape::TBrushStyle style, Rop2 rop);
    void PaintSpan(int32_t y, int32_t left, int32_t right, uint32_t rgb, shape::TBrushStyle style, Rop2 rop);
    // `out` = `region` within the bounds and the clip.
    void ClipInto(const SpanRegion& region, SpanRegion& out) const;
    // Paints the held-back fill where `next` leaves it, then holds back `next` in its place.
    void HoldBack(uint32_t pixel);
    // Paint the held-back fill where m_next leaves it: any regions, or
    // (faster) both with one span on each of their rows.
    void PaintHeldOutside();
    void PaintHeldOutsideRows();
    // Rows of the held-back fill less the next fill's span on each, `next`
    // holding the spans of the same rows.
    void PaintRings(std::span<const Span> held, const Span* next);
    // Fills columns left .. right - 1 of row y where the clip lets it.
    void FillClipped(int32_t y, int32_t left, int32_t right, uint32_t pixel);
    void StrokeCosmetic(std::span<const shape::Point> ring, const shape::PenState& pen,
                        const shape::BrushState& brush);
    bool InClip(int32_t x, int32_t y) const;
    shape::Rect ToDevice(shape::Rect box) const;

    PixelTarget m_target;
    shape::Rect m_bounds;
    shape::Point m_drawOrigin;
    SpanRegion m_clip;
    bool m_clipIsBounds = true;
    // Where each row's spans start in m_clip, from the bounds' top, one past the last row too.
    std::vector<uint32_t> m_clipRows;
    // The bounds' columns: every row's clip when none is selected.
    Span m_boundsRow;

    // Storage reused from figure to figure.
    SpanRegion m_shape;   // a figure's inside as built
    // Held-back fills are kept within the bounds but not clipped: the clip
    // is the same for the next fill (selecting another one flushes), and
    // clipping only what one fill leaves of the other is far less work.
    SpanRegion m_next;    // a fill about to be held back, or clipped spans to paint
    SpanRegion m_held;    // the held-back fill
    uint32_t m_heldPixel = 0;
    bool m_holding = false;
};

} // namespace raster
