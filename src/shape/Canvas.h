#pragma once

#include "CanvasTypes.h"
#include "Geometry.h"
#include "dockrunnershape/dockrunnershape_export.h"

#include <span>
#include <string_view>

namespace shape {

/// The small part of a GDI-like device context that the shape control draws
/// through. Pen and brush are plain state that each drawing request reads at
/// the moment it is made; drawing coordinates are the control's own, region
/// coordinates are the parent's (already shifted by the control's position).
/// Bounding boxes exclude their right and bottom edges.
class DOCKRUNNERSHAPE_EXPORT Canvas {
public:
    virtual ~Canvas() = default;

    /// The pen and brush that every drawing request reads when it is made; set them before.
    ///@{
    PenState& Pen() { return m_pen; }
    BrushState& Brush() { return m_brush; }
    const PenState& Pen() const { return m_pen; }
    const BrushState& Brush() const { return m_brush; }
    ///@}

    /// A paint starts: region handles may be numbered afresh.
    virtual void BeginPaint() {}

    /// Fills `box` with the brush, no outline. A box whose right or bottom lies before its left
    /// or top is filled the way the platform fills it, not normalised.
    virtual void FillRect(Rect box) = 0;
    /// A rectangle over `box`: outlined with the pen, filled with the brush.
    virtual void Rectangle(Rect box) = 0;
    /// The ellipse that `box` bounds, outlined and filled.
    virtual void Ellipse(Rect box) = 0;
    /// A rectangle with corners rounded by an ellipse `cornerWidth` x `cornerHeight`, outlined and filled.
    virtual void RoundRect(Rect box, int32_t cornerWidth, int32_t cornerHeight) = 0;
    /// The arc runs counterclockwise from the ray through `start` to the ray through `end`.
    virtual void Pie(Rect box, Point start, Point end) = 0;
    /// The closed polygon through `points`, outlined and filled (alternate fill).
    virtual void Polygon(std::span<const Point> points) = 0;

    /// Creates a region and returns its handle: a rectangle, an ellipse, a round rectangle or a
    /// polygon (inside by `mode`), in the parent's coordinates.
    ///@{
    virtual Region CreateRectRgn(Rect box) = 0;
    virtual Region CreateEllipticRgn(Rect box) = 0;
    virtual Region CreateRoundRectRgn(Rect box, int32_t cornerWidth, int32_t cornerHeight) = 0;
    virtual Region CreatePolygonRgn(std::span<const Point> points, TFillMode mode) = 0;
    ///@}

    /// Makes `dest` the combination of `a` and `b` by `mode` (`b` unused for RGN_COPY).
    virtual void CombineRgn(Region dest, Region a, Region b, TCombineMode mode) = 0;
    /// A null region removes every clip, the control's own bounds included.
    virtual void SelectClipRgn(Region region) = 0;
    /// Deletes a region; its handle is not used again.
    virtual void DeleteObject(Region region) = 0;

    /// The caption is drawn on a white bitmap of its own, then copied onto the
    /// canvas with white transparent. One caption bitmap exists at a time.
    virtual void CreateCaptionBitmap(int32_t width, int32_t height) = 0;
    /// The width and height `text` takes in `font`, in pixels.
    ///@{
    virtual int32_t TextWidth(const FontState& font, std::string_view text) = 0;
    virtual int32_t TextHeight(const FontState& font, std::string_view text) = 0;
    ///@}

    /// Writes `text` (UTF-8) on the caption bitmap at (`x`, `y`) in `font`, turned by its escapement.
    virtual void CaptionTextOut(int32_t x, int32_t y, std::string_view text, const LogFont& font,
                                TColor textColor) = 0;
    /// Copies the caption bitmap onto the canvas at (`x`, `y`), leaving `transparentColor` out.
    virtual void DrawCaptionBitmap(int32_t x, int32_t y, TColor transparentColor) = 0;
    /// Deletes the caption bitmap.
    virtual void FreeCaptionBitmap() = 0;

    /// The user's draw hook is about to run on this canvas.
    virtual void UserDrawCalled() {}

private:
    PenState m_pen;
    BrushState m_brush;
};

} // namespace shape
