#include "QtCanvas.h"

#include "CoverageMask.h"
#include "FigureGeometry.h"
#include "FontMapping.h"
#include "HatchPattern.h"
#include "PenRules.h"
#include "QtColor.h"

#include <QFontMetrics>

#include <cmath>

namespace qtshape {

using namespace shape;

namespace {

QString Decode(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The pixels a path can touch when stroked with a pen of `penWidth`.
QRect Reach(const QPainterPath& path, int penWidth)
{
    const int margin = std::max(penWidth, 1) + 2;
    return path.controlPointRect().toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

QRect NormalisedRect(Rect box)
{
    const int64_t l = std::min(box.left, box.right), r = std::max(box.left, box.right);
    const int64_t t = std::min(box.top, box.bottom), b = std::max(box.top, box.bottom);
    if (l == r || t == b)
        return {};
    return QRect(QPoint(int(l), int(t)), QPoint(int(r - 1), int(b - 1)));
}

} // namespace

QtCanvas::QtCanvas(QPainter& painter, QPoint position, QSize size)
    : m_painter(painter), m_position(position), m_size(size)
{
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Hatches repeat from the parent's origin, wherever the control sits.
    m_painter.setBrushOrigin(-m_position);
    m_painter.setClipRect(ControlRect());
}

QtCanvas::~QtCanvas() { m_painter.restore(); }

void QtCanvas::BeginPaint()
{
    m_regions.Clear();
    m_painter.setClipRect(ControlRect());
}

// ---- drawing ----------------------------------------------------------------

QBrush QtCanvas::FillBrush(const QColor& color) const
{
    const TBrushStyle style = Brush().Style;
    if (style == bsSolid)
        return QBrush(color);
    if (IsHatch(style))
        return QBrush(HatchTile(style, color));
    return Qt::NoBrush;
}

void QtCanvas::FillRect(Rect box)
{
    // A fill with the brush alone: no outline, and the pen's mode does not apply.
    const QRect area = FillRectArea(box);
    const QBrush brush = FillBrush(ToQColor(Brush().Color));
    if (area.isEmpty() || brush.style() == Qt::NoBrush)
        return;
    m_painter.fillRect(area, brush);
}

template <typename MakePath>
void QtCanvas::DrawBoxFigure(Rect box, MakePath makePath)
{
    const auto figureBox = FigureBox(box);
    if (!figureBox)
        return;
    const QRectF drawn = Pen().Style == psInsideFrame ? InsideFrameBox(*figureBox, Pen().Width) : *figureBox;
    DrawFigure(makePath(drawn));
}

void QtCanvas::Rectangle(Rect box)
{
    // The gradient's bands are rectangles without an outline: a plain fill
    // covers the same pixels as the path, many times faster.
    if (Pen().Style == psClear && RuleFor(Pen().Mode).kind == ModeKind::Copy) {
        const QBrush brush = FillBrush(CopyColor(Pen().Mode, ToQColor(Brush().Color)));
        if (const auto figureBox = FigureBox(box); figureBox && brush.style() != Qt::NoBrush)
            m_painter.fillRect(FilledArea(*figureBox), brush);
        return;
    }
    DrawBoxFigure(box, RectanglePath);
}
void QtCanvas::Ellipse(Rect box) { DrawBoxFigure(box, EllipsePath); }

void QtCanvas::RoundRect(Rect box, int32_t cornerWidth, int32_t cornerHeight)
{
    DrawBoxFigure(box, [&](QRectF b) { return RoundRectPath(b, cornerWidth, cornerHeight); });
}

void QtCanvas::Pie(Rect box, Point start, Point end)
{
    DrawBoxFigure(box, [&](QRectF b) { return PiePath(b, start, end); });
}

void QtCanvas::Polygon(std::span<const Point> points)
{
    if (points.empty())
        return;
    DrawFigure(PolygonPath(points, Qt::OddEvenFill));
}

void QtCanvas::DrawFigure(const QPainterPath& path)
{
    const ModeRule rule = RuleFor(Pen().Mode);
    if (rule.kind == ModeKind::Nothing)
        return;
    if (rule.kind == ModeKind::RasterOp) {
        DrawFigureThroughMasks(path, rule.composition);
        return;
    }
    // The outline is painted after the inside, so it wins where they meet.
    const QBrush brush = FillBrush(CopyColor(Pen().Mode, ToQColor(Brush().Color)));
    if (brush.style() != Qt::NoBrush)
        m_painter.fillPath(path.translated(kFillOffset), brush);
    if (const auto stroke = StrokeFor(Pen(), CopyColor(Pen().Mode, ToQColor(Pen().Color))))
        m_painter.strokePath(path.translated(stroke->offset), stroke->pen);
}

// A mode that combines with the device must touch every pixel once: the
// inside and the outline are found as pixel sets, the inside without the
// outline, and each set is combined with its colour.
void QtCanvas::DrawFigureThroughMasks(const QPainterPath& path, QPainter::CompositionMode op)
{
    const QColor penColor = ToQColor(Pen().Color);
    const QColor brushColor = ToQColor(Brush().Color);
    const QRect area = ControlRect() & Reach(path, Pen().Width);
    const QPoint brushOrigin = -m_position;

    QRegion outline;
    if (const auto stroke = StrokeFor(Pen(), penColor)) {
        const QPainterPath stroked = path.translated(stroke->offset);
        outline = Coverage(area, [&](QPainter& p) { p.strokePath(stroked, stroke->pen); });
    }
    QRegion inside;
    if (const QBrush brush = FillBrush(brushColor); brush.style() != Qt::NoBrush) {
        inside = Coverage(area, [&](QPainter& p) {
            p.setBrushOrigin(brushOrigin);
            p.fillPath(path.translated(kFillOffset), brush);
        }) - outline;
    }
    auto combine = [&](const QRegion& pixels, const QColor& color) {
        if (pixels.isEmpty())
            return;
        m_painter.save();
        m_painter.setClipRegion(pixels, Qt::IntersectClip);
        m_painter.setCompositionMode(op);
        m_painter.fillRect(pixels.boundingRect(), color);
        m_painter.restore();
    };
    combine(inside, brushColor);
    combine(outline, penColor);
}

// ---- regions ----------------------------------------------------------------

QRegion QtCanvas::RegionOf(const QPainterPath& parentPath) const
{
    // Only the part over the control can ever be painted through, so that is
    // all a region keeps; combining regions cut this way cuts their results alike.
    const QPainterPath path = parentPath.translated(kFillOffset - QPointF(m_position));
    const QRect area = ControlRect() & Reach(path, 1);
    return Coverage(area, [&](QPainter& p) { p.fillPath(path, Qt::black); }).translated(m_position);
}

Region QtCanvas::CreateRectRgn(Rect box) { return m_regions.Add(QRegion(NormalisedRect(box))); }

Region QtCanvas::CreateEllipticRgn(Rect box)
{
    const auto figureBox = FigureBox(box);
    return m_regions.Add(figureBox ? RegionOf(EllipsePath(*figureBox)) : QRegion());
}

Region QtCanvas::CreateRoundRectRgn(Rect box, int32_t cornerWidth, int32_t cornerHeight)
{
    const auto figureBox = FigureBox(box);
    return m_regions.Add(figureBox ? RegionOf(RoundRectPath(*figureBox, cornerWidth, cornerHeight)) : QRegion());
}

Region QtCanvas::CreatePolygonRgn(std::span<const Point> points, TFillMode mode)
{
    const Qt::FillRule rule = mode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    return m_regions.Add(points.empty() ? QRegion() : RegionOf(PolygonPath(points, rule)));
}

void QtCanvas::CombineRgn(Region dest, Region a, Region b, TCombineMode mode)
{
    const QRegion* ra = m_regions.Find(a);
    const QRegion* rb = m_regions.Find(b);
    if (!ra || (mode != RGN_COPY && !rb))
        return;
    switch (mode) {
    case RGN_AND: m_regions.Replace(dest, *ra & *rb); break;
    case RGN_OR: m_regions.Replace(dest, *ra | *rb); break;
    case RGN_XOR: m_regions.Replace(dest, *ra ^ *rb); break;
    case RGN_DIFF: m_regions.Replace(dest, *ra - *rb); break;
    case RGN_COPY: m_regions.Replace(dest, *ra); break;
    }
}

void QtCanvas::SelectClipRgn(Region region)
{
    // With no region a device context could paint the whole parent; a child
    // widget cannot, so the control's own rectangle stays the limit.
    if (region.isNull()) {
        m_painter.setClipRect(ControlRect());
        return;
    }
    if (const QRegion* r = m_regions.Find(region))
        m_painter.setClipRegion(r->translated(-m_position) & ControlRect());
}

void QtCanvas::DeleteObject(Region region) { m_regions.Remove(region); }

// ---- caption ----------------------------------------------------------------

void QtCanvas::CreateCaptionBitmap(int32_t width, int32_t height) { m_caption.emplace(width, height); }

int32_t QtCanvas::TextWidth(const FontState& font, std::string_view text)
{
    return QFontMetrics(FontFor(font)).horizontalAdvance(Decode(text));
}

int32_t QtCanvas::TextHeight(const FontState& font, std::string_view)
{
    return QFontMetrics(FontFor(font)).height();
}

void QtCanvas::CaptionTextOut(int32_t x, int32_t y, std::string_view text, const LogFont& font, TColor textColor)
{
    if (m_caption)
        m_caption->TextOut(x, y, Decode(text), FontFor(font), font.lfEscapement, ToQColor(textColor));
}

void QtCanvas::DrawCaptionBitmap(int32_t x, int32_t y, TColor transparentColor)
{
    if (m_caption)
        m_caption->DrawTransparent(m_painter, QPoint(x, y), ToQColor(transparentColor).rgb());
}

void QtCanvas::FreeCaptionBitmap() { m_caption.reset(); }

} // namespace qtshape
