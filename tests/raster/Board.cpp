#include "Board.h"

namespace raster::test {

namespace {

PixelTarget TargetOver(std::vector<uint32_t>& pixels, int32_t width, int32_t height)
{
    return PixelTarget{pixels.data(), width, height, width, {0, 0}};
}

} // namespace

Board::Board(int32_t width, int32_t height)
    : m_width(width), m_pixels(size_t(width * height), 0xFFFFFFFFu),
      m_rasterizer(TargetOver(m_pixels, width, height), shape::Rect::fromLTRB(0, 0, width, height), {0, 0})
{
}

uint32_t Board::Pixel(int32_t x, int32_t y)
{
    m_rasterizer.Flush();
    return m_pixels[size_t(y * m_width + x)] & 0xFFFFFFu;
}

std::string Board::Art()
{
    std::string art;
    const int32_t height = int32_t(m_pixels.size()) / m_width;
    for (int32_t y = 0; y < height; ++y) {
        if (y > 0)
            art += '\n';
        for (int32_t x = 0; x < m_width; ++x) {
            const uint32_t p = Pixel(x, y);
            art += p == 0xFFFFFF ? '.' : p == 0 ? '#' : p == 0xFF0000 ? 'o' : 'x';
        }
    }
    return art;
}

std::string RegionArt(const SpanRegion& region, int32_t width, int32_t height)
{
    std::string art;
    for (int32_t y = 0; y < height; ++y) {
        if (y > 0)
            art += '\n';
        for (int32_t x = 0; x < width; ++x)
            art += region.Contains(x, y) ? '#' : '.';
    }
    return art;
}

} // namespace raster::test
