#pragma once

#include "Color.h"
#include "dockrunnershape/dockrunnershape_export.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shape {

/// How a pen draws its line: solid, dashed patterns, not at all (psClear), or inside the
/// figure's box (psInsideFrame). Above one pixel of width every style draws solid.
enum TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

/// The sixteen raster operations of a pen, in the platform's order.
enum TPenMode : uint8_t {
    pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
    pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor,
};

/// How a brush fills: solid, not at all (bsClear), or one of six 8 x 8 hatches aligned to
/// the parent's origin, their gaps left transparent.
enum TBrushStyle : uint8_t {
    bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross,
};

/// A set of font styles as bit flags.
enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
/// TFontStyle values or-ed together.
using TFontStyles = uint8_t;

/// How a polygon region counts a point inside: by the winding number or by alternating edges.
enum TFillMode : uint8_t { ALTERNATE = 1, WINDING = 2 };
/// How CombineRgn joins two regions.
enum TCombineMode : uint8_t { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };

/// What a pen is: colour, width in pixels, style and mode.
struct PenState {
    /// The pen's settings; a width of 0 draws one pixel.
    ///@{
    TColor Color = clBlack;
    int32_t Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;
    ///@}

    /// Equal when every setting is.
    friend bool operator==(const PenState&, const PenState&) = default;
};

/// What a brush is: colour and style.
struct BrushState {
    /// The brush's settings.
    ///@{
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
    ///@}

    /// Equal when every setting is.
    friend bool operator==(const BrushState&, const BrushState&) = default;
};

/// The font a control measures and draws its caption with.
struct FontState {
    /// Family name; fontconfig substitutes a look-alike for a missing one.
    std::string Name = "MS Sans Serif";
    int32_t Height = -11; ///< negative: character height; positive: cell height
    TFontStyles Style = 0; ///< TFontStyle flags
    TColor Color = clWindowText; ///< text colour

    /// Equal when every field is.
    friend bool operator==(const FontState&, const FontState&) = default;
};

/// The fields of a logical font that the caption fills in; the others are left
/// to the backend's defaults.
struct LogFont {
    int32_t lfHeight = 0; ///< negative: character height; positive: cell height
    int32_t lfEscapement = 0; ///< tenths of a degree, counterclockwise
    int32_t lfOrientation = 0; ///< tenths of a degree
    int32_t lfWeight = 400; ///< 400 normal, 700 bold
    /// 1 for italic, underlined and struck out text, else 0.
    ///@{
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    ///@}
    std::string lfFaceName; ///< at most 31 bytes

    /// Equal when every field is.
    friend bool operator==(const LogFont&, const LogFont&) = default;
};

/// An opaque region handle issued by a canvas; id 0 is "no region".
struct Region {
    int32_t id = 0; ///< the canvas's number for the region

    /// Whether this is no region.
    constexpr bool isNull() const { return id == 0; }
    /// Equal when they name the same region.
    friend bool operator==(Region, Region) = default;
};

/// The enumerators' names as the trace writes them (`psDash`, `RGN_XOR`, ...).
///@{
DOCKRUNNERSHAPE_EXPORT std::string_view PenStyleName(TPenStyle style);
DOCKRUNNERSHAPE_EXPORT std::string_view PenModeName(TPenMode mode);
DOCKRUNNERSHAPE_EXPORT std::string_view BrushStyleName(TBrushStyle style);
DOCKRUNNERSHAPE_EXPORT std::string_view FillModeName(TFillMode mode);
DOCKRUNNERSHAPE_EXPORT std::string_view CombineModeName(TCombineMode mode);
///@}

/// The enumerator of a name, or nothing for a name that is none.
///@{
DOCKRUNNERSHAPE_EXPORT std::optional<TPenStyle> PenStyleFromName(std::string_view name);
DOCKRUNNERSHAPE_EXPORT std::optional<TPenMode> PenModeFromName(std::string_view name);
DOCKRUNNERSHAPE_EXPORT std::optional<TBrushStyle> BrushStyleFromName(std::string_view name);
///@}

} // namespace shape
