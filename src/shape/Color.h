#pragma once

#include "dockrunnershape/dockrunnershape_export.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shape {

/// A colour as the control stores it: red + 256 * green + 65536 * blue for a
/// plain colour; with the high bit set, the low byte names a system colour.
using TColor = int32_t;

/// The plain colour of these red, green and blue values.
constexpr TColor RGB(uint8_t r, uint8_t g, uint8_t b)
{
    return static_cast<TColor>(r | (uint32_t(g) << 8) | (uint32_t(b) << 16));
}
/// The red, green and blue values of a plain colour.
///@{
constexpr uint8_t GetRValue(TColor c) { return static_cast<uint8_t>(uint32_t(c) & 0xFF); }
constexpr uint8_t GetGValue(TColor c) { return static_cast<uint8_t>((uint32_t(c) >> 8) & 0xFF); }
constexpr uint8_t GetBValue(TColor c) { return static_cast<uint8_t>((uint32_t(c) >> 16) & 0xFF); }
///@}

/// The system colour of this index (clBtnFace is SystemColor(15)).
constexpr TColor SystemColor(uint8_t index) { return static_cast<TColor>(0x80000000u | index); }

/// a * b / c with a 64-bit intermediate, rounded to nearest with halves away
/// from zero; -1 when c is 0 or the result does not fit 32 bits.
DOCKRUNNERSHAPE_EXPORT int32_t MulDiv(int32_t a, int32_t b, int32_t c);

/// Resolves a system colour to its RGB value from a fixed table (the desktop's
/// classic defaults); plain colours come back unchanged. Unknown system
/// indices resolve to black, as the platform's look-up does.
DOCKRUNNERSHAPE_EXPORT TColor ColorToRGB(TColor color);

/// Colour names for command lines and property editors: "clGray" <-> 0x00808080.
///@{
DOCKRUNNERSHAPE_EXPORT std::optional<TColor> ColorFromName(std::string_view name);
DOCKRUNNERSHAPE_EXPORT std::optional<std::string_view> ColorName(TColor color);
///@}

/// "clGray" or a hex value such as "0x00808080" or "$00808080".
DOCKRUNNERSHAPE_EXPORT std::optional<TColor> ParseColor(std::string_view text);
/// 0x and eight upper-case hex digits, the value as it stands.
DOCKRUNNERSHAPE_EXPORT std::string FormatColor(TColor color);

/// The named colours: sixteen plain ones, clNone and clDefault, then the system colours,
/// which ColorToRGB() resolves.
///@{
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clLtGray = clSilver;
constexpr TColor clDkGray = clGray;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

constexpr TColor clScrollBar = SystemColor(0);
constexpr TColor clBackground = SystemColor(1);
constexpr TColor clActiveCaption = SystemColor(2);
constexpr TColor clInactiveCaption = SystemColor(3);
constexpr TColor clMenu = SystemColor(4);
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowFrame = SystemColor(6);
constexpr TColor clMenuText = SystemColor(7);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clCaptionText = SystemColor(9);
constexpr TColor clActiveBorder = SystemColor(10);
constexpr TColor clInactiveBorder = SystemColor(11);
constexpr TColor clAppWorkSpace = SystemColor(12);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clBtnShadow = SystemColor(16);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);
///@}

} // namespace shape
