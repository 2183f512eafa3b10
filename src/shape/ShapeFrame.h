#pragma once

#include "ShapeTypes.h"

#include <cstdint>
#include <ostream>

namespace shape {

// The drawing frame of one paint, in the control's own coordinates. L, T, R
// and B are inclusive; W and H may be zero or negative when the pen is wider
// than the control. Every division truncates towards zero.
struct ShapeFrame {
    int32_t L = 0, T = 0, W = 0, H = 0, M = 0;
    int32_t W2 = 0, W3 = 0, W4 = 0, W8 = 0, W16 = 0;
    int32_t H2 = 0, H3 = 0, H4 = 0, H8 = 0, H16 = 0;
    int32_t R = 0, B = 0;

    // The frame for a control of `width` x `height` drawn with a pen
    // `penWidth` wide; the square shapes get the largest centred square.
    static ShapeFrame Compute(int32_t width, int32_t height, int32_t penWidth, TjvShapeType shape);

    friend bool operator==(const ShapeFrame&, const ShapeFrame&) = default;
};

void PrintTo(const ShapeFrame& f, std::ostream* os);

} // namespace shape
