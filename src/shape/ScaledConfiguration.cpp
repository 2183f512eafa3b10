/*
 * Reads the control's pixel-counted settings into one value, scales them all by a ratio, and
 * writes them back through the control's setters.
 */
#include "ScaledConfiguration.h"

#include "TjvShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

namespace shape {

ScaledConfiguration ScaledConfiguration::Of(const TjvShape& control)
{
    // Braced values go to the fields in declaration order, so this list must follow left, top,
    // width, height, penWidth, fontHeight, captionX, captionY.
    return {control.Left(),           control.Top(),         control.Width(),    control.Height(),
            control.Pen().Width(),    control.Font().Height, control.CaptionX(), control.CaptionY()};
}

int32_t ScaledConfiguration::Scaled(int32_t logical, double ratio)
{
    // In long double, so that a ratio such as 1.25 or 1.5 gives the exact
    // half and the rounding goes away from zero as stated, not by chance.
    const long double exact = static_cast<long double>(logical) * static_cast<long double>(ratio);
    constexpr long double lo = std::numeric_limits<int32_t>::min();
    constexpr long double hi = std::numeric_limits<int32_t>::max();
    // Clamping to the int32 range before rounding saturates overflowing products. Otherwise 3 *
    // 1.5 = 4.5 gives 5, and -3 * 1.5 gives -5.
    return static_cast<int32_t>(std::lround(std::clamp(exact, lo, hi)));
}

ScaledConfiguration ScaledConfiguration::ScaledBy(double ratio) const
{
    // Ratio 1 returns the measures unchanged; Scaled would give the same values.
    if (ratio == 1.0)
        return *this;
    return {Scaled(left, ratio),     Scaled(top, ratio),        Scaled(width, ratio),    Scaled(height, ratio),
            Scaled(penWidth, ratio), Scaled(fontHeight, ratio), Scaled(captionX, ratio), Scaled(captionY, ratio)};
}

void ScaledConfiguration::ApplyTo(TjvShape& control) const
{
    control.SetBounds(left, top, width, height);
    control.Pen().SetWidth(penWidth);
    // Only the height changes; the rest of the font is set back as it was.
    FontState font = control.Font();
    font.Height = fontHeight;
    control.SetFont(font);
    control.SetCaptionX(captionX);
    control.SetCaptionY(captionY);
}

void PrintTo(const ScaledConfiguration& c, std::ostream* os)
{
    *os << "{bounds " << c.left << ',' << c.top << ' ' << c.width << 'x' << c.height << " pen " << c.penWidth
        << " font " << c.fontHeight << " caption at " << c.captionX << ',' << c.captionY << '}';
}

} // namespace shape
