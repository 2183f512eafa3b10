#pragma once

#include "Color.h"
#include "dockrunnershape_export.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shape {

enum TPenStyle : uint8_t { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// The sixteen raster operations of a pen, in the platform's order.
enum TPenMode : uint8_t {
    pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
    pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor,
};

enum TBrushStyle : uint8_t {
    bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross,
};

// A set of font styles as bit flags.
enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint8_t;

enum TFillMode : uint8_t { ALTERNATE = 1, WINDING = 2 };
enum TCombineMode : uint8_t { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };

struct PenState {
    TColor Color = clBlack;
    int32_t Width = 1;
    TPenStyle Style = psSolid;
    TPenMode Mode = pmCopy;

    friend bool operator==(const PenState&, const PenState&) = default;
};

struct BrushState {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;

    friend bool operator==(const BrushState&, const BrushState&) = default;
};

// The font a control measures and draws its caption with.
struct FontState {
    std::string Name = "MS Sans Serif";
    int32_t Height = -11; // negative: character height; positive: cell height
    TFontStyles Style = 0;
    TColor Color = clWindowText;

    friend bool operator==(const FontState&, const FontState&) = default;
};

// The fields of a logical font that the caption fills in; the others are left
// to the backend's defaults.
struct LogFont {
    int32_t lfHeight = 0;
    int32_t lfEscapement = 0;  // tenths of a degree, counterclockwise
    int32_t lfOrientation = 0; // tenths of a degree
    int32_t lfWeight = 400;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    std::string lfFaceName; // at most 31 bytes

    friend bool operator==(const LogFont&, const LogFont&) = default;
};

// An opaque region handle issued by a canvas; id 0 is "no region".
struct Region {
    int32_t id = 0;

    constexpr bool isNull() const { return id == 0; }
    friend bool operator==(Region, Region) = default;
};

DOCKRUNNERSHAPE_EXPORT std::string_view PenStyleName(TPenStyle style);
DOCKRUNNERSHAPE_EXPORT std::string_view PenModeName(TPenMode mode);
DOCKRUNNERSHAPE_EXPORT std::string_view BrushStyleName(TBrushStyle style);
DOCKRUNNERSHAPE_EXPORT std::string_view FillModeName(TFillMode mode);
DOCKRUNNERSHAPE_EXPORT std::string_view CombineModeName(TCombineMode mode);
DOCKRUNNERSHAPE_EXPORT std::optional<TPenStyle> PenStyleFromName(std::string_view name);
DOCKRUNNERSHAPE_EXPORT std::optional<TPenMode> PenModeFromName(std::string_view name);
DOCKRUNNERSHAPE_EXPORT std::optional<TBrushStyle> BrushStyleFromName(std::string_view name);

} // namespace shape
