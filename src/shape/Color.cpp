/*
 * Converts colours between the stored TColor form, RGB values and text. A system colour resolves
 * through a fixed table indexed by its low byte. Names come from one table searched from the front
 * in both directions. ParseColor tries a name before a hex value, and FormatColor writes a hex
 * form that ParseColor reads back.
 */
#include "Color.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace shape {

namespace {

// System colour RGB values, written as 0xRRGGBB for readability.
constexpr std::array<uint32_t, 19> kSystemColors = {
    0xC8C8C8, 0x000000, 0x99B4D1, 0xBFCDDB, 0xF0F0F0, 0xFFFFFF, 0x646464,
    0x000000, 0x000000, 0x000000, 0xB4B4B4, 0xF4F7FC, 0xABABAB, 0x0078D7,
    0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000,
};

struct NamedColor {
    std::string_view name;
    TColor value;
};

// Searched from the front, so a value with two names gets the earlier one: ColorName(clLtGray)
// gives "clSilver", and ColorName(clDkGray) gives "clGray".
constexpr std::array<NamedColor, 39> kNamedColors = {{
    {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
    {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
    {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
    {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
    {"clLtGray", clLtGray}, {"clDkGray", clDkGray}, {"clNone", clNone}, {"clDefault", clDefault},
    {"clScrollBar", clScrollBar}, {"clBackground", clBackground},
    {"clActiveCaption", clActiveCaption}, {"clInactiveCaption", clInactiveCaption},
    {"clMenu", clMenu}, {"clWindow", clWindow}, {"clWindowFrame", clWindowFrame},
    {"clMenuText", clMenuText}, {"clWindowText", clWindowText}, {"clCaptionText", clCaptionText},
    {"clActiveBorder", clActiveBorder}, {"clInactiveBorder", clInactiveBorder},
    {"clAppWorkSpace", clAppWorkSpace}, {"clHighlight", clHighlight},
    {"clHighlightText", clHighlightText}, {"clBtnFace", clBtnFace},
    {"clBtnShadow", clBtnShadow}, {"clGrayText", clGrayText}, {"clBtnText", clBtnText},
}};

// The table is written 0xRRGGBB, but TColor keeps red in the low byte: 0x0078D7 becomes 0xD77800.
constexpr TColor FromRRGGBB(uint32_t v)
{
    return RGB(uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v));
}

} // namespace

int32_t MulDiv(int32_t a, int32_t b, int32_t c)
{
    if (c == 0)
        return -1;
    int64_t product = int64_t(a) * int64_t(b);
    int64_t divisor = c;
    // Moving the divisor's sign onto the product lets the product's sign alone choose the rounding
    // direction.
    if (divisor < 0) {
        product = -product;
        divisor = -divisor;
    }
    const int64_t half = divisor / 2;
    // Halves round away from zero: MulDiv(5, 3, 2) gives (15 + 1) / 2 = 8, and MulDiv(-5, 3, 2)
    // gives (-15 - 1) / 2 = -8.
    const int64_t q = product >= 0 ? (product + half) / divisor : (product - half) / divisor;
    // An overflowing quotient such as MulDiv(INT32_MAX, 2, 1) returns -1, the same as a true
    // quotient of -1.
    if (q > INT32_MAX || q < INT32_MIN)
        return -1;
    return static_cast<int32_t>(q);
}

TColor ColorToRGB(TColor color)
{
    // A clear high bit marks a plain colour; clNone and clDefault also have it clear and come back
    // unchanged.
    if (color >= 0)
        return color;
    // Only the low byte picks the system colour; bits 8 to 30 are ignored.
    const uint8_t index = static_cast<uint8_t>(uint32_t(color) & 0xFF);
    // Indices 19 to 255 resolve to black.
    return index < kSystemColors.size() ? FromRRGGBB(kSystemColors[index]) : clBlack;
}

std::optional<TColor> ColorFromName(std::string_view name)
{
    for (const auto& entry : kNamedColors)
        if (entry.name == name)
            return entry.value;
    return std::nullopt;
}

std::optional<std::string_view> ColorName(TColor color)
{
    for (const auto& entry : kNamedColors)
        if (entry.value == color)
            return entry.name;
    return std::nullopt;
}

std::optional<TColor> ParseColor(std::string_view text)
{
    if (auto named = ColorFromName(text))
        return named;
    std::string_view digits;
    if (text.starts_with("0x") || text.starts_with("0X"))
        digits = text.substr(2);
    else if (text.starts_with("$"))
        digits = text.substr(1);
    else
        return std::nullopt;
    // Eight hex digits at most, so the value fits 32 bits; a bare "0x" or "$" is refused.
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // Trailing characters are refused, so "0x12G" gives nothing instead of 0x12.
    if (ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    // Values with the high bit set become system colours: "0x8000000F" is clBtnFace.
    return static_cast<TColor>(value);
}

std::string FormatColor(TColor color)
{
    char buf[16];
    // Printing the unsigned bit pattern keeps a system colour readable: clBtnFace is written
    // "0x8000000F".
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(uint32_t(color)));
    return buf;
}

} // namespace shape
