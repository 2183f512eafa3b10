/*
 * Checks the colour helpers against fixed cases: a rounding integer multiply-divide, system
 * colours looked up in a fixed table, packing with red in the low byte, and reading and writing
 * colour text.
 */
#include "dockrunnershape/Color.h"

#include <gtest/gtest.h>

using namespace shape;

// Each case is a × b / c rounded, with -1 on failure. For example, 1 × 3 / -2 = -1.5 rounds to -2,
// 2e9 × 2e9 / 2e9 needs a product wider than 32 bits, and 2e9 × 4 overflows int32.
TEST(MulDiv, RoundsHalvesAwayFromZeroAndFailsOnZeroDivisor)
{
    struct Case {
        const char* name;
        int32_t a, b, c, expected;
    } cases[] = {
        {"exact", 6, 4, 3, 8},
        {"half rounds up", 1, 1, 2, 1},
        {"negative half rounds down", -1, 1, 2, -1},
        {"negative divisor", 1, 3, -2, -2},
        {"below half", 1, 1, 3, 0},
        {"above half", 2, 1, 3, 1},
        {"no intermediate overflow", 2000000000, 2000000000, 2000000000, 2000000000},
        {"zero divisor", 5, 7, 0, -1},
        {"centre band on one pixel", 0, 0, 0, -1},
        {"overflowing result", 2000000000, 4, 1, -1},
        {"band colour 1 of 255 towards gray", 1, 128, 255, 1},
        {"band colour 254 of 255 towards gray", 254, 128, 255, 127},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.name;
}

TEST(ColorToRGB, ResolvesSystemColoursFromTheFixedTable)
{
    EXPECT_EQ(ColorToRGB(clBtnFace), RGB(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(ColorToRGB(clHighlight), RGB(0x00, 0x78, 0xD7));
    EXPECT_EQ(ColorToRGB(clScrollBar), RGB(0xC8, 0xC8, 0xC8));
    EXPECT_EQ(ColorToRGB(clBtnText), clBlack);
    EXPECT_EQ(ColorToRGB(clGray), clGray) << "plain colours pass unchanged";
    EXPECT_EQ(ColorToRGB(SystemColor(200)), clBlack) << "unknown system index";
}

TEST(Color, PacksAndSplitsComponentsAsRedGreenBlue)
{
    const TColor c = RGB(1, 2, 3);
    EXPECT_EQ(c, 0x030201);
    EXPECT_EQ(GetRValue(c), 1);
    EXPECT_EQ(GetGValue(c), 2);
    EXPECT_EQ(GetBValue(c), 3);
    EXPECT_EQ(clRed, RGB(255, 0, 0));
}

// Names and hex with a "0x" or "$" prefix parse; more than eight hex digits, or non-hex digits,
// give an empty result. Formatting writes eight hex digits after 0x, system colours included.
TEST(Color, ParsesNamesAndHexAndFormatsAsTraceText)
{
    EXPECT_EQ(ParseColor("clGray"), clGray);
    EXPECT_EQ(ParseColor("0x8000000F"), clBtnFace);
    EXPECT_EQ(ParseColor("$00808080"), clGray);
    EXPECT_FALSE(ParseColor("gray"));
    EXPECT_FALSE(ParseColor("0x123456789"));
    EXPECT_FALSE(ParseColor("0xZZ"));
    EXPECT_EQ(FormatColor(clGray), "0x00808080");
    EXPECT_EQ(FormatColor(clBtnFace), "0x8000000F");
    EXPECT_EQ(ColorName(clBtnText), "clBtnText");
}
