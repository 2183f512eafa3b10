#include "PaintShape.h"

#include "QtCanvas.h"
#include "ScaledPicture.h"
#include "dockrunnershape/TjvShape.h"

#include <QPainter>

namespace qtshape {

namespace {

// Device pixels to a logical one under `painter`: the device's own ratio
// times the painter's scale, when that is one scale for both axes.
qreal deviceRatio(const QPainter& painter)
{
    const qreal own = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxScale || transform.m11() != transform.m22() || transform.m11() <= 0)
        return own;
    return own * transform.m11();
}

} // namespace

void paintShape(shape::TjvShape& control, QPainter& painter)
{
    // On a device of more than one pixel to a logical one (a Qt Quick item's
    // image on a scaled screen: a device that says so, or a painter that
    // scales to it), the control is drawn at the device's resolution, as the
    // widget draws it.
    const qreal ratio = deviceRatio(painter);
    if (ratio != 1.0) {
        painter.drawImage(QPoint(0, 0), scaledPicture(control, ratio));
        return;
    }
    QtCanvas canvas(painter, QPoint(control.Left(), control.Top()), QSize(control.Width(), control.Height()));
    control.PaintOn(canvas);
}

} // namespace qtshape
