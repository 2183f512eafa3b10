/*
 * Tests QtCanvas's caption drawing and text measuring through the Surface helper. Each paint draws
 * text into a separate caption bitmap and then copies that bitmap onto the surface with white as
 * the transparent colour. The checks therefore look at which pixels changed and what colour they
 * took. Fonts are given directly as LogFont or FontState values.
 */
#include "Surface.h"

#include <gtest/gtest.h>

using namespace shape;
using qtshape::QtCanvas;
using qtshape::test::Surface;

namespace {

// Escapement and orientation get the same value, so the glyphs turn along with the line; 900 is
// the 90 degrees used below.
LogFont CaptionFont(int32_t escapement = 0)
{
    LogFont lf;
    lf.lfHeight = 16;
    lf.lfEscapement = escapement;
    lf.lfOrientation = escapement;
    lf.lfFaceName = "DejaVu Sans";
    return lf;
}

// The caption steps of a paint: a white bitmap, the text, the transparent copy.
std::function<void(QtCanvas&)> Caption(int32_t x, int32_t y, const char* text, TColor color, int32_t escapement = 0)
{
    // The steps run in this order: a 60×40 bitmap like the surfaces here, the text, a copy at (0,
    // 0) that skips white, then the bitmap is freed. The lambda copies its arguments, so the text
    // pointer must outlive it; string literals do.
    return [=](QtCanvas& c) {
        c.CreateCaptionBitmap(60, 40);
        c.CaptionTextOut(x, y, text, CaptionFont(escapement), color);
        c.DrawCaptionBitmap(0, 0, clWhite);
        c.FreeCaptionBitmap();
    };
}

} // namespace

TEST(QtCanvasCaption, TextInTheTransparentColourShowsNothing)
{
    Surface s(QSize(60, 40), QColor(0x30, 0x60, 0x90));
    const QImage before = s.Image();
    // White text on the white bitmap is skipped entirely by the transparent copy, so the surface
    // stays unchanged.
    s.Paint(Caption(4, 4, "White", clWhite));
    EXPECT_EQ(s.Image(), before);
}

TEST(QtCanvasCaption, OnlyTheGlyphsReachTheControlInTheirOwnColour)
{
    Surface s(QSize(60, 40), QColor(0x30, 0x60, 0x90));
    s.Paint(Caption(4, 6, "Hi", clRed));
    const QRegion painted = s.Painted();
    ASSERT_FALSE(painted.isEmpty());
    // Every pixel inside the painted region must be pure red, so glyph edges must not be smoothed
    // into the blue background.
    for (const QRect& r : painted)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ASSERT_EQ(s.Pixel(x, y), 0xFF0000u) << "no blending at " << x << ',' << y;
    // The text's cell starts at (4, 6) and is 16 high, so nothing may be painted left of x = 4,
    // above y = 6 or below 6 + 16.
    EXPECT_GE(painted.boundingRect().left(), 4);
    EXPECT_GE(painted.boundingRect().top(), 6) << "(x, y) is the top of the text's cell";
    EXPECT_LE(painted.boundingRect().bottom(), 6 + 16);
}

TEST(QtCanvasCaption, EscapementTurnsTheTextCounterclockwise)
{
    Surface s(QSize(60, 40));
    // Starting near the bottom at (10, 36) and turned 90 degrees, the text must go up from y = 36,
    // making its box taller than it is wide.
    s.Paint(Caption(10, 36, "Up", clBlack, 900));
    const QRect box = s.Painted().boundingRect();
    ASSERT_FALSE(box.isEmpty());
    EXPECT_LE(box.bottom(), 36) << "at 90 degrees the text reads upwards from its start";
    EXPECT_GE(box.left(), 10);
    EXPECT_GT(box.height(), box.width());
}

TEST(QtCanvasCaption, MeasuresWithTheControlsFont)
{
    Surface s(QSize(4, 4));
    s.Paint([](QtCanvas& c) {
        FontState font;
        font.Name = "DejaVu Sans";
        // A positive height is the whole cell, so "x" measures 20 ± 1; the negative height below
        // is the character height alone, so the cell comes out taller.
        font.Height = 20; // a cell height
        EXPECT_NEAR(c.TextHeight(font, "x"), 20, 1);
        EXPECT_EQ(c.TextWidth(font, ""), 0);
        EXPECT_GT(c.TextWidth(font, "WWW"), c.TextWidth(font, "W"));
        font.Height = -20; // a character height: the cell is taller
        EXPECT_GT(c.TextHeight(font, "x"), 20);
        // Bold must not measure narrower than the same font without a style.
        font.Style = fsBold;
        FontState regular = font;
        regular.Style = 0;
        EXPECT_GE(c.TextWidth(font, "Bold text"), c.TextWidth(regular, "Bold text"));
    });
}
