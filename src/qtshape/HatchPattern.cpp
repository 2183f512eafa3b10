/*
 * Describes the six hatch brushes as predicates on coordinates reduced modulo 8, and renders one 8
 * x 8 tile per style from them.
 */
#include "HatchPattern.h"

namespace qtshape {

using namespace shape;

namespace {

constexpr int kTile = 8;

// Keeps the result in 0 to 7 even for negative input: Mod8(-1) is 7, where -1 % 8 alone is -1.
int Mod8(int v) { return ((v % kTile) + kTile) % kTile; }

bool Horizontal(int, int y) { return y == 0; }
bool Vertical(int x, int) { return x == 0; }
bool Falling(int x, int y) { return x == y; }
// A pixel is on the rising line when x + y is a multiple of 8, so (1, 7), (7, 1) and (0, 0) are on
// it.
bool Rising(int x, int y) { return Mod8(x + y) == 0; }

} // namespace

bool IsHatch(TBrushStyle style) { return style >= bsHorizontal && style <= bsDiagCross; }

bool HatchCovers(TBrushStyle style, int x, int y)
{
    const int u = Mod8(x);
    const int v = Mod8(y);
    switch (style) {
    case bsHorizontal: return Horizontal(u, v);
    case bsVertical: return Vertical(u, v);
    case bsFDiagonal: return Falling(u, v);
    case bsBDiagonal: return Rising(u, v);
    case bsCross: return Horizontal(u, v) || Vertical(u, v);
    case bsDiagCross: return Falling(u, v) || Rising(u, v);
    default: return false;
    }
}

QImage HatchTile(TBrushStyle style, const QColor& color)
{
    QImage tile(kTile, kTile, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    // The alpha byte is forced to opaque, so line pixels cover fully whatever alpha the colour
    // carries.
    const QRgb line = color.rgb() | 0xFF000000u;
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            if (HatchCovers(style, x, y))
                tile.setPixel(x, y, line);
    return tile;
}

} // namespace qtshape
