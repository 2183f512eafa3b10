#include "PaintShape.h"

#include "QtCanvas.h"
#include "ScaledPicture.h"
#include "TjvShape.h"

#include <QPainter>

namespace qtshape {

void paintShape(shape::TjvShape& control, QPainter& painter)
{
    // On a device of more than one pixel to a logical one (a Qt Quick item's
    // image on a scaled screen), the control is drawn at the device's
    // resolution, as the widget draws it.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (ratio != 1.0) {
        painter.drawImage(QPoint(0, 0), scaledPicture(control, ratio));
        return;
    }
    QtCanvas canvas(painter, QPoint(control.Left(), control.Top()), QSize(control.Width(), control.Height()));
    control.PaintOn(canvas);
}

} // namespace qtshape
