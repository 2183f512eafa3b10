#pragma once

#include "dockrunnershape/Geometry.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// Fills n pixels: short runs one by one, long ones in blocks, which the
// compiler turns into wide stores; the last block ends at the run's end,
// over part of the one before, so that no loop runs for what is left (its
// length changes from run to run and would cost a mispredicted branch).
inline void FillPixels(uint32_t* p, ptrdiff_t n, uint32_t pixel)
{
    constexpr ptrdiff_t kBlock = 8;
    if (n < kBlock) {
        for (; n > 0; --n)
            *p++ = pixel;
        return;
    }
    uint32_t block[kBlock];
    std::fill_n(block, kBlock, pixel);
    for (ptrdiff_t at = 0; at < n - kBlock; at += kBlock)
        std::memcpy(p + at, block, sizeof block);
    std::memcpy(p + n - kBlock, block, sizeof block);
}

} // namespace raster
