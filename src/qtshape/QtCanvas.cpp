/*
 * Implements the shape control's canvas on a QPainter. Drawing calls go to a rasteriser that
 * writes into a PainterTarget, regions are span regions in parent coordinates held in a table by
 * handle, and the caption goes through a CaptionBitmap drawn with the painter. The constructor
 * saves the painter and clips it to the control. The destructor flushes the rasteriser, then the
 * target, then restores the painter, so the canvas must not outlive that painter.
 */
#include "QtCanvas.h"

#include "FontMapping.h"
#include "QtColor.h"
#include "raster/RegionShapes.h"

#include <QFontMetrics>
#include <QRegion>

#include <vector>

namespace qtshape {

using namespace shape;

namespace {

QString Decode(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A span region in the parent's coordinates as a Qt region in the control's.
QRegion ToQRegion(const raster::SpanRegion& region, QPoint position)
{
    std::vector<QRect> rects;
    rects.reserve(region.Spans().size());
    for (const raster::Span& s : region.Spans())
        rects.emplace_back(s.left - position.x(), s.y - position.y(), s.right - s.left, 1);
    QRegion q;
    if (!rects.empty())
        q.setRects(rects.data(), int(rects.size()));
    return q;
}

raster::SetOp SetOpFor(TCombineMode mode)
{
    switch (mode) {
    case RGN_AND: return raster::SetOp::And;
    case RGN_XOR: return raster::SetOp::Xor;
    case RGN_DIFF: return raster::SetOp::Diff;
    // Any other mode, RGN_OR included, becomes a union; CombineRgn never passes RGN_COPY here.
    default: return raster::SetOp::Or;
    }
}

} // namespace

QtCanvas::QtCanvas(QPainter& painter, QPoint position, QSize size)
    : m_painter(painter), m_position(position), m_size(size), m_target(painter, position, size),
      m_raster(m_target.Pixels(), ParentBounds(), {position.x(), position.y()})
{
    m_painter.save();
    m_painter.setClipRect(ControlRect());
}

QtCanvas::~QtCanvas()
{
    // The rasteriser has to flush into the target before the target's layer is drawn through the
    // painter; restore undoes the constructor's save and clip.
    m_raster.Flush();
    m_target.Flush();
    m_painter.restore();
}

Rect QtCanvas::ParentBounds() const
{
    // The control's rectangle in parent coordinates: position (10, 20) and size 30 x 40 give left
    // 10, top 20, right 40, bottom 60.
    return Rect::fromLTRB(m_position.x(), m_position.y(), m_position.x() + m_size.width(),
                          m_position.y() + m_size.height());
}

void QtCanvas::BeginPaint()
{
    // Each paint starts with an empty region table and no clip region, so handles from an earlier
    // paint find nothing.
    m_regions.Clear();
    SelectClipRgn(Region{});
}

// ---- drawing ----------------------------------------------------------------

void QtCanvas::FillRect(Rect box) { m_raster.FillRect(box, Brush()); }
void QtCanvas::Rectangle(Rect box) { m_raster.Rectangle(box, Pen(), Brush()); }
void QtCanvas::Ellipse(Rect box) { m_raster.Ellipse(box, Pen(), Brush()); }

void QtCanvas::RoundRect(Rect box, int32_t cornerWidth, int32_t cornerHeight)
{
    m_raster.RoundRect(box, cornerWidth, cornerHeight, Pen(), Brush());
}

void QtCanvas::Pie(Rect box, Point start, Point end) { m_raster.Pie(box, start, end, Pen(), Brush()); }
void QtCanvas::Polygon(std::span<const Point> points) { m_raster.Polygon(points, Pen(), Brush()); }

// ---- regions ----------------------------------------------------------------

// Only the part over the control can ever be painted through, so that is all
// a region keeps; combining regions cut alike cuts their results alike.
Region QtCanvas::CreateRectRgn(Rect box) { return m_regions.Add(raster::RectRegion(box, ParentBounds())); }

Region QtCanvas::CreateEllipticRgn(Rect box)
{
    // An ellipse is built as a round rectangle whose corner sizes are the box's full width and
    // height; the differences are taken in 64 bits before narrowing.
    return m_regions.Add(raster::RoundRectRegion(box, int32_t(int64_t(box.right) - box.left),
                                                 int32_t(int64_t(box.bottom) - box.top), ParentBounds()));
}

Region QtCanvas::CreateRoundRectRgn(Rect box, int32_t cornerWidth, int32_t cornerHeight)
{
    return m_regions.Add(raster::RoundRectRegion(box, cornerWidth, cornerHeight, ParentBounds()));
}

Region QtCanvas::CreatePolygonRgn(std::span<const Point> points, TFillMode mode)
{
    const auto rule = mode == WINDING ? raster::FillRule::Winding : raster::FillRule::Alternate;
    return m_regions.Add(raster::PolygonRegion(points, rule, ParentBounds()));
}

void QtCanvas::CombineRgn(Region dest, Region a, Region b, TCombineMode mode)
{
    const raster::SpanRegion* ra = m_regions.Find(a);
    const raster::SpanRegion* rb = m_regions.Find(b);
    // A missing source leaves dest unchanged; RGN_COPY needs only a.
    if (!ra || (mode != RGN_COPY && !rb))
        return;
    m_regions.Replace(dest, mode == RGN_COPY ? *ra : raster::SpanRegion::Combine(*ra, *rb, SetOpFor(mode)));
}

void QtCanvas::SelectClipRgn(Region region)
{
    // With no region a device context could paint the whole parent; a child
    // widget cannot, so the control's own rectangle stays the limit.
    if (region.isNull()) {
        m_clip.reset();
        m_raster.SelectClip(nullptr);
        return;
    }
    // The region is copied into m_clip, and the rasteriser gets a pointer to that copy, so later
    // changes to the handle's region do not alter the clip. An unknown handle keeps the current
    // clip.
    if (const raster::SpanRegion* r = m_regions.Find(region)) {
        m_clip = *r;
        m_raster.SelectClip(&*m_clip);
    }
}

void QtCanvas::DeleteObject(Region region) { m_regions.Remove(region); }

// ---- caption ----------------------------------------------------------------

void QtCanvas::CreateCaptionBitmap(int32_t width, int32_t height) { m_caption.emplace(width, height); }

int32_t QtCanvas::TextWidth(const FontState& font, std::string_view text)
{
    // The width is the horizontal advance of the UTF-8 text in pixels under the control's font.
    return QFontMetrics(FontFor(font)).horizontalAdvance(Decode(text));
}

int32_t QtCanvas::TextHeight(const FontState& font, std::string_view)
{
    // The text is ignored: the height is the font's line height from its metrics.
    return QFontMetrics(FontFor(font)).height();
}

void QtCanvas::CaptionTextOut(int32_t x, int32_t y, std::string_view text, const LogFont& font, TColor textColor)
{
    if (m_caption)
        m_caption->TextOut(x, y, Decode(text), FontFor(font), font.lfEscapement, ToQColor(textColor));
}

void QtCanvas::DrawCaptionBitmap(int32_t x, int32_t y, TColor transparentColor)
{
    if (!m_caption)
        return;
    // The shape lies under the caption.
    m_raster.Flush();
    m_target.Flush();
    m_painter.save();
    m_painter.setClipRect(ControlRect());
    if (m_clip)
        m_painter.setClipRegion(ToQRegion(*m_clip, m_position), Qt::IntersectClip);
    m_caption->DrawTransparent(m_painter, QPoint(x, y), ToQColor(transparentColor).rgb());
    m_painter.restore();
}

// After this call, CaptionTextOut and DrawCaptionBitmap do nothing until a bitmap is created
// again.
void QtCanvas::FreeCaptionBitmap() { m_caption.reset(); }

} // namespace qtshape
