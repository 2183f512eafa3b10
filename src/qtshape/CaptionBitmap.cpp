/*
 * Keeps the caption's RGB32 off-screen image. The constructor makes it white, and TextOut draws
 * aliased, possibly rotated text onto it and marks it as drawn on. DrawTransparent then makes
 * every key-coloured pixel fully transparent in an ARGB copy and composites that copy over the
 * painter. Text drawn after a DrawTransparent call shows only at the next one.
 */
#include "CaptionBitmap.h"

#include <QFontMetricsF>

namespace qtshape {

CaptionBitmap::CaptionBitmap(int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0)
        return;
    m_image = QImage(width, height, QImage::Format_RGB32);
    if (!m_image.isNull())
        m_image.fill(Qt::white);
}

void CaptionBitmap::TextOut(int32_t x, int32_t y, const QString& text, const QFont& font, int32_t escapement,
                            const QColor& color)
{
    if (m_image.isNull() || text.isEmpty())
        return;
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(color);
    painter.translate(x, y);
    // The escapement is taken modulo 3600 tenths: 900 becomes rotate(-90.0), a quarter turn
    // counterclockwise on screen, while -900 stays -900 and turns the other way.
    painter.rotate(-(escapement % 3600) / 10.0); // Qt turns clockwise on screen
    // The baseline sits one ascent below the translated origin, which puts the top of the text
    // cell at (x, y).
    painter.drawText(QPointF(0, QFontMetricsF(font).ascent()), text);
    m_drawnOn = true;
}

void CaptionBitmap::DrawTransparent(QPainter& painter, QPoint at, QRgb key) const
{
    // The key's alpha byte is dropped so that only RGB is compared. An image never drawn on is all
    // white, so a white key would leave nothing visible, and the copy is skipped.
    const QRgb keyColor = key & 0x00FFFFFFu;
    if (m_image.isNull() || (!m_drawnOn && keyColor == 0x00FFFFFFu))
        return;
    QImage keyed = m_image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        for (int x = 0; x < keyed.width(); ++x)
            if ((row[x] & 0x00FFFFFFu) == keyColor)
                row[x] = 0;
    }
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(at, keyed);
    painter.restore();
}

} // namespace qtshape
