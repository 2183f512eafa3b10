#include "CanvasTypes.h"

#include <array>

namespace shape {

namespace {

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

template <size_t N>
std::string_view NameOr(const std::array<std::string_view, N>& names, size_t index)
{
    return index < N ? names[index] : std::string_view("?");
}

template <typename Enum, size_t N>
std::optional<Enum> Find(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name)
            return static_cast<Enum>(i);
    return std::nullopt;
}

} // namespace

std::string_view PenStyleName(TPenStyle style) { return NameOr(kPenStyles, style); }
std::string_view PenModeName(TPenMode mode) { return NameOr(kPenModes, mode); }
std::string_view BrushStyleName(TBrushStyle style) { return NameOr(kBrushStyles, style); }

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
    return "?";
}

std::optional<TPenStyle> PenStyleFromName(std::string_view name) { return Find<TPenStyle>(kPenStyles, name); }
std::optional<TPenMode> PenModeFromName(std::string_view name) { return Find<TPenMode>(kPenModes, name); }
std::optional<TBrushStyle> BrushStyleFromName(std::string_view name)
{
    return Find<TBrushStyle>(kBrushStyles, name);
}

} // namespace shape
