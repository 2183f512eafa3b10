/*
 * Backs a Rasterizer with a vector of white ARGB pixels whose row stride equals the width and
 * whose origin is (0, 0). Pixel flushes what the rasteriser holds back before reading, and Art
 * reads every pixel through Pixel.
 */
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
    // Rows are m_width pixels apart; alpha is masked off.
    return m_pixels[size_t(y * m_width + x)] & 0xFFFFFFu;
}

std::string Board::Art()
{
    return testsupport::Art(m_width, int32_t(m_pixels.size()) / m_width, [this](int32_t x, int32_t y) {
        return testsupport::PixelChar(Pixel(x, y), 0xFFFFFF, 'x');
    });
}

std::string RegionArt(const SpanRegion& region, int32_t width, int32_t height)
{
    return testsupport::Art(width, height, [&](int32_t x, int32_t y) { return region.Contains(x, y) ? '#' : '.'; });
}

} // namespace raster::test
