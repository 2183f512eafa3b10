#pragma once

#include "CaptionBitmap.h"
#include "PainterTarget.h"
#include "RegionTable.h"
#include "dockrunnershape/Canvas.h"
#include "raster/Rasterizer.h"

#include <QPainter>
#include <QPoint>
#include <QSize>

#include <optional>

namespace qtshape {

// The shape control's canvas on a QPainter, covering the pixels a Windows
// device context covers for the same requests: figures, pens, brushes and
// regions go through the rasteriser (GDI's rules), the caption through Qt's
// text drawing. Regions are in the parent's coordinates. Painting never
// leaves the control's own rectangle, even with no clip region selected.
//
// Caption text arrives as the control's bytes and is read as UTF-8.
class QtCanvas final : public shape::Canvas {
public:
    // `painter` draws in the control's coordinates, its origin at the
    // control's top-left corner; `position` is the control's Left and Top in
    // its parent and `size` its Width and Height. The canvas owns the
    // painter's state while it lives and restores it when it goes.
    QtCanvas(QPainter& painter, QPoint position, QSize size);
    ~QtCanvas() override;
    QtCanvas(const QtCanvas&) = delete;
    QtCanvas& operator=(const QtCanvas&) = delete;

    void BeginPaint() override;

    void FillRect(shape::Rect box) override;
    void Rectangle(shape::Rect box) override;
    void Ellipse(shape::Rect box) override;
    void RoundRect(shape::Rect box, int32_t cornerWidth, int32_t cornerHeight) override;
    void Pie(shape::Rect box, shape::Point start, shape::Point end) override;
    void Polygon(std::span<const shape::Point> points) override;

    shape::Region CreateRectRgn(shape::Rect box) override;
    shape::Region CreateEllipticRgn(shape::Rect box) override;
    shape::Region CreateRoundRectRgn(shape::Rect box, int32_t cornerWidth, int32_t cornerHeight) override;
    shape::Region CreatePolygonRgn(std::span<const shape::Point> points, shape::TFillMode mode) override;
    void CombineRgn(shape::Region dest, shape::Region a, shape::Region b, shape::TCombineMode mode) override;
    void SelectClipRgn(shape::Region region) override;
    void DeleteObject(shape::Region region) override;

    void CreateCaptionBitmap(int32_t width, int32_t height) override;
    int32_t TextWidth(const shape::FontState& font, std::string_view text) override;
    int32_t TextHeight(const shape::FontState& font, std::string_view text) override;
    void CaptionTextOut(int32_t x, int32_t y, std::string_view text, const shape::LogFont& font,
                        shape::TColor textColor) override;
    void DrawCaptionBitmap(int32_t x, int32_t y, shape::TColor transparentColor) override;
    void FreeCaptionBitmap() override;

private:
    QRect ControlRect() const { return QRect(QPoint(0, 0), m_size); }
    shape::Rect ParentBounds() const;

    QPainter& m_painter;
    QPoint m_position;
    QSize m_size;
    PainterTarget m_target;
    raster::Rasterizer m_raster;
    RegionTable m_regions;
    // The selected clip, kept for the caption, which Qt draws.
    std::optional<raster::SpanRegion> m_clip;
    std::optional<CaptionBitmap> m_caption;
};

} // namespace qtshape
