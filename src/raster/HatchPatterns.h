#pragma once

#include "dockrunnershape/CanvasTypes.h"

#include <array>
#include <cstdint>

namespace raster {

// A hatch repeats every 8 pixels across and down, from the device's origin.
inline constexpr int32_t kHatchPeriod = 8;

// GDI's six hatch patterns, one byte a row, the leftmost pixel in the high bit.
inline constexpr std::array<std::array<uint8_t, kHatchPeriod>, 6> kHatchRows = {{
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
    constexpr uint32_t kLast = kHatchPeriod - 1;
    return IsHatch(style)
        && (kHatchRows[style - shape::bsHorizontal][uint32_t(y) & kLast] >> (kLast - (uint32_t(x) & kLast))) & 1;
}

} // namespace raster
