#pragma once

#include "support/ArtRows.h"

#include "qtshape/QtCanvas.h"

#include <QImage>
#include <QRegion>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace qtshape::test {

// A small parent surface in a known colour with one control painted on it
// through a QtCanvas, as a widget or the gallery paints it.
class Surface {
public:
    explicit Surface(QSize size, QColor background = Qt::white);

    // The painter moved to the control's top-left, as a parent paints a child;
    // the control is `controlSize` (the whole surface when empty) at `position`.
    // The canvas starts with a black one-pixel pen and a solid red brush.
    void Paint(const std::function<void(QtCanvas&)>& draw, QPoint position = {}, QSize controlSize = {});
    // The surface is the control's own device (a widget's backing store):
    // an unmoved painter, the control at `position` in a parent not shown.
    void PaintAsDevice(const std::function<void(QtCanvas&)>& draw, QPoint position);

    // Paints part of the background another colour, before any control paints.
    void FillBackground(const QRect& area, QColor color);
    const QImage& Image() const { return m_image; }
    QRgb Pixel(int x, int y) const { return m_image.pixel(x, y) & 0xFFFFFFu; }
    // One character a pixel, rows joined by LF: '.' background, '#' black,
    // 'o' red, '?' anything else.
    std::string Art() const;
    // The pixels that no longer have the background colour.
    QRegion Painted() const;

private:
    void Run(QPainter& painter, const std::function<void(QtCanvas&)>& draw, QPoint position, QSize size);

    QImage m_image;
    QRgb m_background;
};

using testsupport::Rows;

// Whether two regions hold the same pixels, however each is cut into rectangles.
testing::AssertionResult SamePixels(const QRegion& actual, const QRegion& expected);

} // namespace qtshape::test

#include <ostream>

// Readable failures for the Qt values the tests compare.
inline void PrintTo(const QRect& r, std::ostream* os)
{
    *os << "QRect(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ')';
}
inline void PrintTo(const QRegion& region, std::ostream* os)
{
    *os << "QRegion{";
    for (const QRect& r : region)
        PrintTo(r, os), *os << ' ';
    *os << '}';
}
