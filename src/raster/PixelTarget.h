#pragma once

#include "Geometry.h"

#include <cstddef>
#include <cstdint>

namespace raster {

// 32-bit pixels (0xAARRGGBB in native order) that the rasteriser writes:
// `width` x `height` of them, `stride` pixels from one row to the next, the
// first standing for device pixel `origin`.
struct PixelTarget {
    uint32_t* bits = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    ptrdiff_t stride = 0;
    shape::Point origin;

    // The pixel at device column `deviceX` of device row `deviceY`, both inside.
    uint32_t* At(int32_t deviceX, int32_t deviceY) const
    {
        return bits + ptrdiff_t(deviceY - origin.y) * stride + (deviceX - origin.x);
    }
    shape::Rect DeviceRect() const
    {
        return shape::Rect::fromLTRB(origin.x, origin.y, origin.x + width, origin.y + height);
    }
};

} // namespace raster
