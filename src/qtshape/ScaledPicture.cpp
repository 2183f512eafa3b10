/*
 * Paints a control onto a transparent ARGB image through a QtCanvas, with a ScaledPaint alive for
 * the whole paint. The image then carries the ratio as its device pixel ratio.
 */
#include "ScaledPicture.h"

#include "QtCanvas.h"
#include "dockrunnershape/TjvShape.h"
#include "shape/ScaledPaint.h"

#include <QPainter>

namespace qtshape {

QImage scaledPicture(shape::TjvShape& control, qreal ratio)
{
    const shape::ScaledPaint scaled(control, ratio);
    // expandedTo keeps a zero-width or zero-height control from making a null image.
    QImage picture(QSize(control.Width(), control.Height()).expandedTo(QSize(1, 1)),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter onPicture(&picture);
        QtCanvas canvas(onPicture, QPoint(control.Left(), control.Top()), picture.size());
        control.PaintOn(canvas);
    }
    picture.setDevicePixelRatio(ratio);
    return picture;
}

} // namespace qtshape
