#pragma once

#include "dockrunnershape_export.h"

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
class DOCKRUNNERSHAPE_EXPORT ScaledConfiguration {
public:
    int32_t left = 0;       ///< the control's Left in its parent
    int32_t top = 0;        ///< the control's Top in its parent
    int32_t width = 0;      ///< the control's Width
    int32_t height = 0;     ///< the control's Height
    int32_t penWidth = 0;   ///< the pen's Width
    int32_t fontHeight = 0; ///< the caption font's Height
    int32_t captionX = 0;   ///< CaptionX
    int32_t captionY = 0;   ///< CaptionY

    /// The measures the control has now.
    static ScaledConfiguration Of(const TjvShape& control);
    /// `logical` times `ratio`, rounded to the nearest whole pixel with halves
    /// away from zero: what Qt does to a window's size at that ratio.
    static int32_t Scaled(int32_t logical, double ratio);

    /// Every measure times `ratio`, each rounded as Scaled() rounds.
    ScaledConfiguration ScaledBy(double ratio) const;
    /// Sets the measures through the control's setters (which notify its host).
    void ApplyTo(TjvShape& control) const;

    /// Equal when every measure is.
    friend bool operator==(const ScaledConfiguration&, const ScaledConfiguration&) = default;
};

/// Prints the measures (GoogleTest's printer).
void PrintTo(const ScaledConfiguration& c, std::ostream* os);

} // namespace shape
