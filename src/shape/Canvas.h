#pragma once

#include "CanvasTypes.h"
#include "Geometry.h"
#include "dockrunnershape_export.h"

#include <span>
#include <string_view>

namespace shape {

// The small part of a GDI-like device context that the shape control draws
// through. Pen and brush are plain state that each drawing request reads at
// the moment it is made; drawing coordinates are the control's own, region
// coordinates are the parent's (already shifted by the control's position).
// Bounding boxes exclude their right and bottom edges.
class DOCKRUNNERSHAPE_EXPORT Canvas {
public:
    virtual ~Canvas() = default;

    PenState& Pen() { return m_pen; }
    BrushState& Brush() { return m_brush; }
    const PenState& Pen() const { return m_pen; }
    const BrushState& Brush() const { return m_brush; }

    // A paint starts: region handles may be numbered afresh.
    virtual void BeginPaint() {}

    virtual void FillRect(Rect box) = 0;
    virtual void Rectangle(Rect box) = 0;
    virtual void Ellipse(Rect box) = 0;
    virtual void RoundRect(Rect box, int32_t cornerWidth, int32_t cornerHeight) = 0;
    // The arc runs counterclockwise from the ray through `start` to the ray through `end`.
    virtual void Pie(Rect box, Point start, Point end) = 0;
    virtual void Polygon(std::span<const Point> points) = 0;

    virtual Region CreateRectRgn(Rect box) = 0;
    virtual Region CreateEllipticRgn(Rect box) = 0;
    virtual Region CreateRoundRectRgn(Rect box, int32_t cornerWidth, int32_t cornerHeight) = 0;
    virtual Region CreatePolygonRgn(std::span<const Point> points, TFillMode mode) = 0;
    virtual void CombineRgn(Region dest, Region a, Region b, TCombineMode mode) = 0;
    // A null region removes every clip, the control's own bounds included.
    virtual void SelectClipRgn(Region region) = 0;
    virtual void DeleteObject(Region region) = 0;

    // The caption is drawn on a white bitmap of its own, then copied onto the
    // canvas with white transparent. One caption bitmap exists at a time.
    virtual void CreateCaptionBitmap(int32_t width, int32_t height) = 0;
    virtual int32_t TextWidth(const FontState& font, std::string_view text) = 0;
    virtual int32_t TextHeight(const FontState& font, std::string_view text) = 0;
    virtual void CaptionTextOut(int32_t x, int32_t y, std::string_view text, const LogFont& font,
                                TColor textColor) = 0;
    virtual void DrawCaptionBitmap(int32_t x, int32_t y, TColor transparentColor) = 0;
    virtual void FreeCaptionBitmap() = 0;

    // The user's draw hook is about to run on this canvas.
    virtual void UserDrawCalled() {}

private:
    PenState m_pen;
    BrushState m_brush;
};

} // namespace shape
