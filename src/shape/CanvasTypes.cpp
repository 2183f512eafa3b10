/*
 * Turns pen styles, pen modes, brush styles, fill modes and combine modes into the names the trace
 * writes, and turns pen style, pen mode and brush style names back into enumerators. The three
 * arrays hold names for enumerators numbered from zero; the fill and combine modes start at 1 and
 * are named by comparison instead.
 */
#include "CanvasTypes.h"

#include "NameTable.h"

namespace shape {

namespace {

// Listed in TPenStyle's declaration order, so position i holds the name of the enumerator with
// value i; the other two arrays follow their enums the same way.
constexpr std::array<std::string_view, 7> kPenStyles = {
    "psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame",
};
constexpr std::array<std::string_view, 16> kPenModes = {
    "pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmMergePenNot", "pmMaskPenNot",
    "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge", "pmMask", "pmNotMask", "pmXor", "pmNotXor",
};
constexpr std::array<std::string_view, 8> kBrushStyles = {
    "bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross",
};

// An enumerator with no name in its table is written as "?".
std::string_view NameOr(std::optional<std::string_view> name) { return name.value_or("?"); }

} // namespace

std::string_view PenStyleName(TPenStyle style) { return NameOr(NameAt(kPenStyles, style)); }
std::string_view PenModeName(TPenMode mode) { return NameOr(NameAt(kPenModes, mode)); }
std::string_view BrushStyleName(TBrushStyle style) { return NameOr(NameAt(kBrushStyles, style)); }

// Every value other than WINDING is written "ALTERNATE".
std::string_view FillModeName(TFillMode mode) { return mode == WINDING ? "WINDING" : "ALTERNATE"; }

std::string_view CombineModeName(TCombineMode mode)
{
    switch (mode) {
    case RGN_AND: return "RGN_AND";
    case RGN_OR: return "RGN_OR";
    case RGN_XOR: return "RGN_XOR";
    case RGN_DIFF: return "RGN_DIFF";
    case RGN_COPY: return "RGN_COPY";
    }
    // Reached only by a value outside the five modes, such as 0.
    return "?";
}

std::optional<TPenStyle> PenStyleFromName(std::string_view name) { return FindName<TPenStyle>(kPenStyles, name); }
std::optional<TPenMode> PenModeFromName(std::string_view name) { return FindName<TPenMode>(kPenModes, name); }
std::optional<TBrushStyle> BrushStyleFromName(std::string_view name)
{
    return FindName<TBrushStyle>(kBrushStyles, name);
}

} // namespace shape
