/*
 * Gives shape tests an RGB32 image filled with a background colour on which one control is painted
 * through a QtCanvas. Paint translates the painter to the control's position, as a parent paints a
 * child. PaintAsDevice leaves the painter unmoved, as a widget's own backing store would. Both go
 * through Run, which begins the canvas and sets the default pen and brush before the draw
 * callback. Art and Painted then read each pixel, without alpha, against the stored background.
 */
#include "Surface.h"

#include <QPainter>

namespace qtshape::test {

Surface::Surface(QSize size, QColor background)
    : m_image(size, QImage::Format_RGB32), m_background(background.rgb() & 0xFFFFFFu)
{
    m_image.fill(background);
}

void Surface::Run(QPainter& painter, const std::function<void(QtCanvas&)>& draw, QPoint position, QSize size)
{
    QtCanvas canvas(painter, position, size);
    canvas.BeginPaint();
    canvas.Pen() = shape::PenState{shape::clBlack, 1, shape::psSolid, shape::pmCopy};
    canvas.Brush() = shape::BrushState{shape::clRed, shape::bsSolid};
    draw(canvas);
}

void Surface::Paint(const std::function<void(QtCanvas&)>& draw, QPoint position, QSize controlSize)
{
    QPainter painter(&m_image);
    painter.translate(position);
    // An empty controlSize stands for the whole image.
    Run(painter, draw, position, controlSize.isEmpty() ? m_image.size() : controlSize);
}

void Surface::PaintAsDevice(const std::function<void(QtCanvas&)>& draw, QPoint position)
{
    QPainter painter(&m_image);
    // The painter is not translated here; the control's position reaches the canvas only as an
    // argument.
    Run(painter, draw, position, m_image.size());
}

void Surface::FillBackground(const QRect& area, QColor color)
{
    QPainter painter(&m_image);
    painter.fillRect(area, color);
}

std::string Surface::Art() const
{
    return testsupport::Art(m_image.width(), m_image.height(), [this](int x, int y) {
        return testsupport::PixelChar(Pixel(x, y), m_background, '?');
    });
}

QRegion Surface::Painted() const
{
    QRegion painted;
    for (int y = 0; y < m_image.height(); ++y)
        for (int x = 0; x < m_image.width(); ++x)
            if (Pixel(x, y) != m_background)
                painted += QRect(x, y, 1, 1);
    return painted;
}

testing::AssertionResult SamePixels(const QRegion& actual, const QRegion& expected)
{
    // The symmetric difference is empty only when both regions cover the same pixels, however each
    // is split into rectangles.
    if ((actual ^ expected).isEmpty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "painted " << testing::PrintToString(actual) << "\n expected "
                                       << testing::PrintToString(expected);
}

} // namespace qtshape::test
