#pragma once

#include "Color.h"
#include "ShapeTypes.h"

#include <cstdint>

namespace shape {

class Canvas;

// What a gradient fill reads from its control.
struct GradientSpec {
    TColor brushColor = clWhite;
    TColor gradientColor = clBlack;
    TjvFillDirection direction = jgdUp;
    int32_t width = 0;  // the control's Width, not the frame's
    int32_t height = 0; // the control's Height
};

// Lays the bands of `spec.direction` over the control's rectangle
// (0, 0, width, height) in canvas coordinates. The caller has selected the
// shape's clip region and a solid brush. Leaves the pen solid in pmCopy mode
// and the brush in the last band's colour. Allocates nothing.
void FillGradient(Canvas& canvas, const GradientSpec& spec);

} // namespace shape
