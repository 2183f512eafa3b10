#pragma once

#include "dockrunnershape/CanvasTypes.h"

#include <QFont>

namespace qtshape {

// Fonts for the caption. A height below zero is a character height (the em,
// Qt's pixel size); above zero a cell height (ascent plus descent); zero
// leaves the default size. Glyphs are drawn without antialiasing, so that a
// caption's pixels are its colour or untouched.

// The control's Font, for measuring the caption.
QFont FontFor(const shape::FontState& font);
// The font a logical font asks for; the escapement is the drawer's.
QFont FontFor(const shape::LogFont& font);

// The pixel size that gives `font` the requested height.
int PixelSizeFor(const QFont& font, int32_t height);

} // namespace qtshape
