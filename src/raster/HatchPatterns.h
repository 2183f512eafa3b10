#pragma once

#include "CanvasTypes.h"

#include <array>
#include <cstdint>

namespace raster {

// GDI's six 8 x 8 hatch patterns, one byte a row, the leftmost pixel in the
// high bit; they repeat from the device's origin.
inline constexpr std::array<std::array<uint8_t, 8>, 6> kHatchRows = {{
    {0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00, 0x00}, // bsHorizontal
    {0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08}, // bsVertical
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01}, // bsFDiagonal
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80}, // bsBDiagonal
    {0x08, 0x08, 0x08, 0xFF, 0x08, 0x08, 0x08, 0x08}, // bsCross
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}, // bsDiagCross
}};

constexpr bool IsHatch(shape::TBrushStyle style) { return style >= shape::bsHorizontal && style <= shape::bsDiagCross; }

// Whether the hatch of `style` has a line at device pixel (x, y).
constexpr bool HatchCovers(shape::TBrushStyle style, int32_t x, int32_t y)
{
    return IsHatch(style) && (kHatchRows[style - shape::bsHorizontal][uint32_t(y) & 7] >> (7 - (uint32_t(x) & 7))) & 1;
}

} // namespace raster
