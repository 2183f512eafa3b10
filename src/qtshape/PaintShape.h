#pragma once

#include "dockrunnershape/dockrunnershape_export.h"

class QPainter;

namespace shape {
class TjvShape;
} // namespace shape

namespace qtshape {

/// Paints `control` with the pixels a ShapeWidget at the control's Left and
/// Top in its parent shows for it: the painter draws in the control's own
/// coordinates, its origin at the control's top-left corner, and hatches and
/// regions follow the control's position in its parent. Nothing is drawn
/// behind the shape nor outside its Width x Height.
///
/// The exact pixels need a painter on a 32-bit image under a whole-pixel
/// translation; any other painter gets the same picture drawn as an image.
/// On a device whose pixel ratio r is not 1, the picture is that of the same
/// control r times as large (every pixel measure times r, rounded half away
/// from zero: ScaledConfiguration), drawn one image pixel to a device pixel.
DOCKRUNNERSHAPE_EXPORT void paintShape(shape::TjvShape& control, QPainter& painter);

} // namespace qtshape
