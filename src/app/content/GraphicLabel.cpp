#include "GraphicLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

namespace {

// The text as if printed on a chair's tall back rest leaning away: drawn
// taller than it is wide, the near (bottom) edge a little narrower than the
// plain text, the far (top) edge narrowed by a share of the width on each
// side and dropped by a share of the height. At the title's 67 pixels this
// gives a figure of about 300 x 190 pixels, clear of the shape's outline.
constexpr qreal kChairWidth = 0.9;
constexpr qreal kChairHeight = 4.0;
constexpr qreal kChairInset = 0.15;
constexpr qreal kChairDrop = 0.10;

QTransform ChairTransform(const QRectF& box)
{
    const qreal width = box.width() * kChairWidth;
    const qreal height = box.height() * kChairHeight;
    const qreal inset = width * kChairInset;
    const qreal drop = height * kChairDrop;
    const QPolygonF from(box);
    const QPolygonF to{{
        QPointF(inset, drop),
        QPointF(width - inset, drop),
        QPointF(width, height),
        QPointF(0, height),
    }};
    QTransform transform;
    QTransform::quadToQuad(QPolygonF(from.first(4)), to, transform);
    return transform;
}

QFont TitleFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(67);
    font.setItalic(true);
    return font;
}

} // namespace

GraphicLabel::GraphicLabel(QWidget* parent)
    : QWidget(parent)
    , m_text(QStringLiteral("Dockrunner"))
    , m_font(TitleFont())
{
    rebuild();
}

void GraphicLabel::setText(const QString& text)
{
    m_text = text;
    rebuild();
}

QSize GraphicLabel::sizeHint() const
{
    layOut();
    return m_size;
}

QPointF GraphicLabel::depthStep() const
{
    const qreal radians = m_effect.angleDegrees * std::numbers::pi / 180.0;
    return {std::cos(radians), std::sin(radians)};
}

void GraphicLabel::rebuild()
{
    // Laying the text out loads its font: a title out of sight (the window
    // starts collapsed) waits until it is painted or measured.
    m_laidOut = false;
    if (isVisible())
        takeSize();
    updateGeometry();
    update();
}

void GraphicLabel::layOut() const
{
    if (m_laidOut)
        return;
    m_laidOut = true;
    QPainterPath text;
    text.addText(0, QFontMetricsF(m_font).ascent(), m_font, m_text);
    QPainterPath face = m_text.isEmpty() ? text : ChairTransform(text.boundingRect()).map(text);

    // Room for the light on one side and the shadow on the other.
    const int margin = std::max(m_effect.lightDepth, m_effect.shadowDepth) + 1;
    const QRectF bounds = face.boundingRect();
    face.translate(margin - bounds.left(), margin - bounds.top());
    m_face = face;
    m_size = QSize(static_cast<int>(std::ceil(bounds.width())) + 2 * margin,
                   static_cast<int>(std::ceil(bounds.height())) + 2 * margin);
}

bool GraphicLabel::takeSize()
{
    layOut();
    if (size() == m_size)
        return false;
    resize(m_size);
    return true;
}

void GraphicLabel::paintEvent(QPaintEvent*)
{
    // A new size repaints the label whole.
    if (takeSize())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF step = depthStep();
    // Deepest layers first, so the nearer ones and the face cover them. The
    // shadow darkens and the light brightens with depth: a bevel, not an outline.
    for (int k = m_effect.shadowDepth; k >= 1; --k)
        painter.fillPath(m_face.translated(step * k), m_effect.shadowColor.darker(100 + 25 * (k - 1)));
    for (int k = m_effect.lightDepth; k >= 1; --k)
        painter.fillPath(m_face.translated(-step * k), m_effect.lightColor.lighter(100 + 12 * (k - 1)));
    painter.fillPath(m_face, QColor(Qt::black));
}

} // namespace content
