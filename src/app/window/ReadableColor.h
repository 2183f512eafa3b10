#pragma once

#include <QColor>

// Text colours that stay readable on whatever ground a colour scheme gives a
// control: the design's colour where it is readable, else the same hue made
// lighter or darker just enough. Contrast is the ratio of relative
// luminances (sRGB, as the accessibility guidelines define it), from 1 to 21.
class ReadableColor {
public:
    // What normal-sized text needs to be read with ease.
    static constexpr double kMinimumContrast = 4.5;
    // What a colour that had to be changed is given: a style shades a
    // control's ground a little (a gradient, a bevel), and the text must
    // still read on the lightest and darkest of it.
    static constexpr double kChangedContrast = 5.0;

    static double luminance(const QColor& color);
    static double contrast(const QColor& a, const QColor& b);
    // `wanted` on `ground`: unchanged when readable; else of the same hue and
    // saturation, its lightness moved the least that gives kChangedContrast
    // (or as far as it goes, black or white, where that is not reached).
    static QColor on(const QColor& ground, const QColor& wanted);
};
