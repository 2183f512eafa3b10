#pragma once

#include "support/ArtRows.h"

#include "raster/Rasterizer.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace raster::test {

// A tiny white device with its pixels shown as text: '.' white, '#' black,
// 'o' red, 'x' any other colour. Device and drawing coordinates coincide.
class Board {
public:
    Board(int32_t width, int32_t height);

    Rasterizer& Draw() { return m_rasterizer; }
    // Both read the pixels once what the rasteriser holds back is painted.
    uint32_t Pixel(int32_t x, int32_t y);
    std::string Art();

private:
    int32_t m_width;
    std::vector<uint32_t> m_pixels;
    Rasterizer m_rasterizer;
};

using testsupport::Rows;

// Art of a region on a board of width x height: '#' inside, '.' outside.
std::string RegionArt(const SpanRegion& region, int32_t width, int32_t height);

} // namespace raster::test
