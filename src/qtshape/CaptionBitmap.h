#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdint>

namespace qtshape {

// The caption's off-screen bitmap: white when made, text drawn on it with a
// transparent background, then copied onto the control with one colour left out.
class CaptionBitmap {
public:
    // A bitmap with no pixels when either side is not positive or it cannot be had.
    CaptionBitmap(int32_t width, int32_t height);

    // Draws `text` with the top-left of its cell at (x, y), turned
    // counterclockwise about that point by `escapement` tenths of a degree.
    void TextOut(int32_t x, int32_t y, const QString& text, const QFont& font, int32_t escapement,
                 const QColor& color);

    // Copies every pixel whose colour is not `key` onto `painter` at `at`.
    void DrawTransparent(QPainter& painter, QPoint at, QRgb key) const;

    const QImage& Image() const { return m_image; }

private:
    QImage m_image;
    bool m_drawnOn = false; // untouched, it is all key-coloured white
};

} // namespace qtshape
