#pragma once

// Pixel pictures in tests are written one row a line, one character a pixel;
// these build the text the pictures are compared as.

#include <cstdint>
#include <initializer_list>
#include <string>

namespace testsupport {

// Rows of art joined by LF.
inline std::string Rows(std::initializer_list<const char*> rows)
{
    std::string art;
    for (const char* row : rows) {
        if (!art.empty())
            art += '\n';
        art += row;
    }
    return art;
}

// The art of a width x height picture, `charAt(x, y)` giving each pixel's
// character; rows joined by LF.
template <typename CharAt>
std::string Art(int width, int height, CharAt charAt)
{
    std::string art;
    for (int y = 0; y < height; ++y) {
        if (y > 0)
            art += '\n';
        for (int x = 0; x < width; ++x)
            art += charAt(x, y);
    }
    return art;
}

// The pictures' key for a 0xRRGGBB pixel: '.' the ground, '#' black, 'o' red,
// `other` any other colour.
inline char PixelChar(uint32_t rgb, uint32_t ground, char other)
{
    return rgb == ground ? '.' : rgb == 0x000000 ? '#' : rgb == 0xFF0000 ? 'o' : other;
}

} // namespace testsupport
