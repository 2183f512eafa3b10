#include "PaintShape.h"

#include "QtCanvas.h"
#include "TjvShape.h"

namespace qtshape {

void paintShape(shape::TjvShape& control, QPainter& painter)
{
    QtCanvas canvas(painter, QPoint(control.Left(), control.Top()), QSize(control.Width(), control.Height()));
    control.PaintOn(canvas);
}

} // namespace qtshape
