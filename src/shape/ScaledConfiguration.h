#pragma once

#include "dockrunnershape/dockrunnershape_export.h"

#include <cstdint>
#include <iosfwd>

namespace shape {

class TjvShape;

/// The control's settings that are counted in pixels: where it stands in its
/// parent, its size, the pen's width, the caption font's height and the
/// caption's own position. A screen that shows r device pixels for each
/// logical one shows the control sharp when it paints the picture of the same
/// control with each of these r times as large; everything else (shape, fill,
/// colours, angles) stays as it is.
struct DOCKRUNNERSHAPE_EXPORT ScaledConfiguration {
    /// The measures, in the control's pixels.
    ///@{
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t penWidth = 0;
    int32_t fontHeight = 0;
    int32_t captionX = 0;
    int32_t captionY = 0;
    ///@}

    /// The control's measures as they are now.
    static ScaledConfiguration Of(const TjvShape& control);
    /// `logical` times `ratio`, rounded to the nearest whole pixel with halves
    /// away from zero: what Qt does to a window's size at that ratio.
    static int32_t Scaled(int32_t logical, double ratio);

    /// Every measure scaled by `ratio` with Scaled().
    ScaledConfiguration ScaledBy(double ratio) const;
    /// Sets the measures through the control's setters (which notify its host).
    void ApplyTo(TjvShape& control) const;

    /// Equal when every measure is.
    friend bool operator==(const ScaledConfiguration&, const ScaledConfiguration&) = default;
};

/// The measures as text, for test failures.
void PrintTo(const ScaledConfiguration& c, std::ostream* os);

} // namespace shape
