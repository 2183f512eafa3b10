#pragma once

#include "CanvasTypes.h"

#include <QColor>
#include <QImage>

namespace qtshape {

// The six hatch brushes as 8 x 8 patterns repeating from the parent's origin
// (0, 0): horizontal and vertical lines through it, diagonals through it
// falling (bsFDiagonal, "\") and rising (bsBDiagonal, "/") to the right.

bool IsHatch(shape::TBrushStyle style);

// Whether the pattern of `style` has a line at (x, y), in the parent's coordinates.
bool HatchCovers(shape::TBrushStyle style, int x, int y);

// One 8 x 8 tile: the lines in `color`, the gaps fully transparent.
QImage HatchTile(shape::TBrushStyle style, const QColor& color);

} // namespace qtshape
