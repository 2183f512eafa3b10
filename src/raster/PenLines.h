#pragma once

#include "SpanRegion.h"

#include "dockrunnershape/Geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>

namespace raster {

// The pixels of a one-pixel line from `from` up to but not including `to`,
// in the order they are drawn: Bresenham's walk along the longer axis with
// GDI's tie rule (in the octants going up or left a half step goes the other way).
void ForEachLinePixel(shape::Point from, shape::Point to, const std::function<void(int32_t, int32_t)>& visit);

// A dash pattern of a one-pixel pen: on, off, on, off ... in pixels, and
// where along it the pen is. Every pixel drawn moves it on by one.
class DashWalk {
public:
    // No dashes: every pixel is on.
    DashWalk() = default;
    explicit DashWalk(std::span<const uint8_t> pattern);

    // Whether the next pixel is on, and moves past it.
    bool Next();

private:
    std::array<uint8_t, 6> m_lengths{};
    uint8_t m_count = 0;
    uint8_t m_index = 0;
    uint32_t m_left = 0;
};

// The outline of a pen `width` pixels wide (width > 1) along the closed ring
// `points`: each side a band as wide as the pen, every corner rounded by a
// disc of the pen's width, as GDI builds a geometric pen's outline.
SpanRegion WideRingRegion(std::span<const shape::Point> points, int32_t width, shape::Rect limit);

} // namespace raster
