/*
 * Computes relative luminance and contrast ratio. For an unreadable text colour, it steps
 * lightness one unit at a time in each direction to find the nearest readable shade of the same
 * hue and saturation.
 */
#include "ReadableColor.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

double linear(double channel)
{
    // Converts an sRGB channel in 0..1 to linear light, with the straight segment below the
    // threshold.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The first lightness from `wanted` towards `end` (0 or 1) at which a colour
// of that hue and saturation reads on `ground`; none when even `end` does not.
std::optional<QColor> firstReadable(const QColor& ground, const QColor& wanted, int end)
{
    // An achromatic colour reports hue -1. It is clamped to 0, where a saturation of 0 makes the
    // hue irrelevant.
    const float hue = std::max(0.0f, wanted.hslHueF());
    const float saturation = wanted.hslSaturationF();
    const int from = wanted.lightness();
    const int step = end > from ? 1 : -1;
    // The loop stops one step past `end`, so `end` itself is tried.
    for (int lightness = from; lightness != end + step; lightness += step) {
        const QColor candidate = QColor::fromHslF(hue, saturation, lightness / 255.0f).toRgb();
        if (ReadableColor::contrast(candidate, ground) >= ReadableColor::kChangedContrast)
            return candidate;
    }
    return std::nullopt;
}

} // namespace

double ReadableColor::luminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

double ReadableColor::contrast(const QColor& a, const QColor& b)
{
    const double first = luminance(a), second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor ReadableColor::on(const QColor& ground, const QColor& wanted)
{
    if (contrast(wanted, ground) >= kMinimumContrast)
        return wanted;
    const std::optional<QColor> darker = firstReadable(ground, wanted, 0);
    const std::optional<QColor> lighter = firstReadable(ground, wanted, 255);
    if (darker && lighter) {
        const int from = wanted.lightness();
        // A tie goes to the darker shade. Example: wanted lightness 100, darker readable at 60 and
        // lighter at 150. That is 40 steps against 50, so the darker shade wins.
        return from - darker->lightness() <= lighter->lightness() - from ? *darker : *lighter;
    }
    if (darker || lighter)
        return darker ? *darker : *lighter;
    // A middle grey ground: the better of the two ends.
    const QColor black(Qt::black), white(Qt::white);
    return contrast(black, ground) >= contrast(white, ground) ? black : white;
}
