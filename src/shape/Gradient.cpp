#include "Gradient.h"

#include "Canvas.h"

namespace shape {

void FillGradient(Canvas& canvas, const GradientSpec&)
{
    // Band layouts are not drawn yet.
    canvas.Pen().Style = psSolid;
    canvas.Pen().Mode = pmCopy;
}

} // namespace shape
