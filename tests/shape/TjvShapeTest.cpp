/*
 * Tests TjvShape through its paints on a RecordingCanvas, whose lines name each drawing call with
 * its pen, brush or font state, and through a counting host that records repaint requests. The
 * tests cover the initial property values, which setters invalidate or refresh, the outline and
 * clip region a gradient uses, painting an unknown shape and the user hook, and where and with
 * which logical font the caption is drawn.
 */
#include "dockrunnershape/RecordingCanvas.h"
#include "dockrunnershape/TjvShape.h"

#include <gtest/gtest.h>

#include <functional>

using namespace shape;

namespace {

// Stands in for the control's host, so that each repaint a setter asks for shows up as one count.
struct CountingHost final : ControlHost {
    int invalidates = 0;
    int refreshes = 0;
    void Invalidate() override { ++invalidates; }
    void Refresh() override { ++refreshes; }
};

// Paints once on a fresh canvas. textWidth and textHeight are the extent the canvas reports for
// any text, 0 by default, and the caption's centring uses them.
std::vector<std::string> PaintLines(TjvShape& s, int32_t textWidth = 0, int32_t textHeight = 0)
{
    RecordingCanvas c;
    c.SetTextExtent(textWidth, textHeight);
    s.PaintOn(c);
    return c.Lines();
}

// Lines that start with `prefix`.
std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& prefix)
{
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0)
            out.push_back(l);
    return out;
}

} // namespace

TEST(TjvShape, StartsWithItsInitialValues)
{
    TjvShape s;
    EXPECT_EQ(s.Width(), 65);
    EXPECT_EQ(s.Height(), 65);
    EXPECT_EQ(s.Pen().State(), (PenState{clBlack, 1, psSolid, pmCopy}));
    EXPECT_EQ(s.Brush().State(), (BrushState{clWhite, bsSolid}));
    EXPECT_EQ(s.Shape(), jstRectangle);
    EXPECT_EQ(s.FillDirection(), jgdUp);
    EXPECT_EQ(s.GradientColor(), clBlack);
    EXPECT_FALSE(s.Gradient());
    EXPECT_TRUE(s.Caption().empty());
    EXPECT_EQ(s.CaptionX(), 0) << "starts at 0 although a layout omits it at 5";
    EXPECT_EQ(s.CaptionY(), 0);
    EXPECT_TRUE(s.CaptionCentered());
    EXPECT_EQ(s.CaptionAngle(), 0);
    EXPECT_FALSE(s.byUser());
    EXPECT_FALSE(s.onUserDraw());
}

// Each case first sets the value the shape already holds, which must not repaint, then a new
// value, which must cause exactly one repaint. Refresh is expected for the fill direction,
// gradient colour and gradient switch, no repaint for the hook, and Invalidate for every other
// setter.
TEST(TjvShape, SettersRepaintOnlyOnAChangeAndEachInItsOwnWay)
{
    enum Kind { None, Invalidate, Refresh };
    struct Case {
        const char* name;
        // Sets the property to the value it starts with.
        std::function<void(TjvShape&)> changeToPresent;
        std::function<void(TjvShape&)> change;
        Kind kind;
    } cases[] = {
        {"Shape", [](TjvShape& s) { s.SetShape(jstRectangle); }, [](TjvShape& s) { s.SetShape(jstWaggle); }, Invalidate},
        {"FillDirection", [](TjvShape& s) { s.SetFillDirection(jgdUp); },
         [](TjvShape& s) { s.SetFillDirection(jgdRCModulo); }, Refresh},
        {"GradientColor", [](TjvShape& s) { s.SetGradientColor(clBlack); },
         [](TjvShape& s) { s.SetGradientColor(clGray); }, Refresh},
        {"Gradient", [](TjvShape& s) { s.SetGradient(false); }, [](TjvShape& s) { s.SetGradient(true); }, Refresh},
        {"Caption", [](TjvShape& s) { s.SetCaption(""); }, [](TjvShape& s) { s.SetCaption("Go"); }, Invalidate},
        {"CaptionX", [](TjvShape& s) { s.SetCaptionX(0); }, [](TjvShape& s) { s.SetCaptionX(5); }, Invalidate},
        {"CaptionY", [](TjvShape& s) { s.SetCaptionY(0); }, [](TjvShape& s) { s.SetCaptionY(5); }, Invalidate},
        {"CaptionCentered", [](TjvShape& s) { s.SetCaptionCentered(true); },
         [](TjvShape& s) { s.SetCaptionCentered(false); }, Invalidate},
        {"CaptionAngle", [](TjvShape& s) { s.SetCaptionAngle(0); }, [](TjvShape& s) { s.SetCaptionAngle(90); },
         Invalidate},
        {"byUser", [](TjvShape& s) { s.SetbyUser(false); }, [](TjvShape& s) { s.SetbyUser(true); }, Invalidate},
        {"Pen.Width through StyleChanged", [](TjvShape& s) { s.Pen().SetWidth(1); },
         [](TjvShape& s) { s.Pen().SetWidth(4); }, Invalidate},
        {"Pen assigned", [](TjvShape& s) { s.SetPen({clBlack, 1, psSolid, pmCopy}); },
         [](TjvShape& s) { s.SetPen({clGray, 4, psSolid, pmCopy}); }, Invalidate},
        {"Brush assigned", [](TjvShape& s) { s.SetBrush({clWhite, bsSolid}); },
         [](TjvShape& s) { s.SetBrush({clBlack, bsDiagCross}); }, Invalidate},
        {"onUserDraw never repaints", [](TjvShape& s) { s.SetonUserDraw(nullptr); },
         [](TjvShape& s) { s.SetonUserDraw([](TjvShape&) {}); }, None},
    };
    for (const auto& c : cases) {
        // A fresh shape and host per case, so every count starts at 0 and no earlier case's value
        // is present.
        TjvShape s;
        CountingHost host;
        // Attached before either change, so both changes are counted.
        s.SetHost(&host);
        c.changeToPresent(s);
        EXPECT_EQ(host.invalidates + host.refreshes, 0) << c.name << ": same value";
        c.change(s);
        EXPECT_EQ(host.invalidates, c.kind == Invalidate ? 1 : 0) << c.name;
        EXPECT_EQ(host.refreshes, c.kind == Refresh ? 1 : 0) << c.name;
    }
}

// A negative width leaves the initial width of 1 in place.
TEST(TjvShape, NegativePenWidthIsIgnored)
{
    TjvShape s;
    s.Pen().SetWidth(-3);
    EXPECT_EQ(s.Pen().Width(), 1);
}

// Without byUser the caption follows the shape even when it is empty: a 65x65 bitmap, then TextOut
// at (65-0)/2 = 32 on each axis because the text extent is zero, then the transparent draw.
TEST(TjvShape, DefaultWaggleDrawsItsSixteenPointsThenTheCaption)
{
    TjvShape s;
    s.SetShape(jstWaggle);
    const auto lines = PaintLines(s);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Polygon 16 0 0 16 8 32 0 48 8 64 0 56 16 64 32 56 48 64 64 48 56 32 64 16 56 0 64 8 48 "
                        "0 32 8 16 | pen 0x00000000 1 psSolid pmCopy | brush 0x00FFFFFF bsSolid");
    EXPECT_EQ(lines[1], "CaptionBitmap 65 65");
    EXPECT_EQ(lines[2], "TextOut 32 32 \"\" | font \"MS Sans Serif\" 11 400 0 0 0 0 0 0x80000008");
    EXPECT_EQ(lines[3], "DrawTransparent 0 0 0x00FFFFFF");
}

// At bounds (100, 40) the region's points are the outline's points shifted by that offset, so (2,
// 2) becomes (102, 42). The outline itself stays in control coordinates.
TEST(TjvShape, GradientShapeClipsThroughItsShiftedRegionAndRestoresTheOutlinePen)
{
    TjvShape s;
    s.SetBounds(100, 40, 525, 625);
    s.SetShape(jstWaggle);
    s.SetGradient(true);
    s.SetbyUser(true);
    s.SetPen({clGray, 4, psDash, pmXor});
    s.SetBrush({clBlack, bsDiagCross});
    s.SetGradientColor(clWhite);
    const auto lines = PaintLines(s);
    // There are at least five lines (region, select, deselect, delete and outline), so n-3 is a
    // valid index.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines.front(), "CreatePolygonRgn r1 WINDING 16 102 42 232 119 363 42 493 119 623 42 558 197 623 353 "
                             "558 508 623 663 493 586 363 663 232 586 102 663 167 508 102 353 167 197");
    EXPECT_EQ(lines[1], "SelectClipRgn r1");
    const size_t n = lines.size();
    // The clip is dropped and the region deleted before the outline, so the outline is drawn
    // unclipped.
    EXPECT_EQ(lines[n - 3], "SelectClipRgn NULL");
    EXPECT_EQ(lines[n - 2], "DeleteObject r1");
    // The outline keeps the fill's pmCopy, not the control's pmXor, and draws
    // with a clear brush that still holds the last band's colour, the
    // gradient colour: neither the control's pen mode nor its brush colour
    // comes back.
    EXPECT_EQ(lines[n - 1].substr(lines[n - 1].find('|')),
              "| pen 0x00808080 4 psDash pmCopy | brush 0x00FFFFFF bsClear");
    EXPECT_EQ(lines[n - 1].rfind("Polygon 16 2 2 132 79 263 2 393 79 523 2 458 157 523 313 458 468 523 623 393 546 "
                                 "263 623 132 546 2 623 67 468 2 313 67 157 |", 0),
              0u);
}

// On the default 65x65 with pen 4, R = 63 and the box call takes one past it, hence 64.
TEST(TjvShape, WithoutGradientTheControlsOwnPenModeApplies)
{
    TjvShape s;
    s.SetPen({clGray, 4, psSolid, pmXor});
    s.SetbyUser(true);
    const auto lines = PaintLines(s);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Rectangle 2 2 64 64 | pen 0x00808080 4 psSolid pmXor | brush 0x00FFFFFF bsSolid");
}

// Box shapes pass R+1 and B+1 to the drawing call, so on 100x60 with pen 4 the rectangle is 2 2 99
// 59. The gradient's region is that box shifted by the bounds' 10, 20, giving 12 22 109 79.
TEST(TjvShape, SingleBoxShapesUseTheBoxOnePastRightAndBottom)
{
    struct Case {
        const char* name;
        TjvShapeType shape;
        const char* outline;
        const char* region;
    } cases[] = {
        {"rectangle", jstRectangle, "Rectangle 2 2 99 59", "CreateRectRgn r1 12 22 109 79"},
        {"square", jstSquare, "Rectangle 22 2 79 59", "CreateRectRgn r1 32 22 89 79"},
        {"round rect", jstRoundRect, "RoundRect 2 2 99 59 14 14", "CreateRoundRectRgn r1 12 22 109 79 14 14"},
        {"round square", jstRoundSquare, "RoundRect 22 2 79 59 14 14", "CreateRoundRectRgn r1 32 22 89 79 14 14"},
        {"ellipse", jstEllipse, "Ellipse 2 2 99 59", "CreateEllipticRgn r1 12 22 109 79"},
        {"circle", jstCircle, "Ellipse 22 2 79 59", "CreateEllipticRgn r1 32 22 89 79"},
    };
    for (const auto& c : cases) {
        TjvShape s;
        s.SetBounds(10, 20, 100, 60);
        s.Pen().SetWidth(4);
        s.SetShape(c.shape);
        s.SetbyUser(true);
        auto plain = PaintLines(s);
        ASSERT_EQ(plain.size(), 1u) << c.name;
        EXPECT_EQ(plain[0].substr(0, plain[0].find(" |")), c.outline) << c.name;
        // The same shape is painted again with only the gradient switched on.
        s.SetGradient(true);
        auto filled = PaintLines(s);
        EXPECT_EQ(filled.front(), c.region) << c.name;
        EXPECT_EQ(filled.back().substr(0, filled.back().find(" |")), c.outline) << c.name;
    }
}

// The value 200 matches no shape, so no part of the shape is drawn, not even a gradient region.
// With byUser off the three caption lines remain; with byUser on only the hook runs.
TEST(TjvShape, ShapeOutsideTheEnumerationDrawsOnlyTheCaptionOrHook)
{
    TjvShape s;
    s.SetShape(static_cast<TjvShapeType>(200));
    s.SetGradient(true);
    auto lines = PaintLines(s);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "CaptionBitmap 65 65");

    int calls = 0;
    s.SetbyUser(true);
    // The hook receives the shape itself and draws through the paint's canvas, which PaintCanvas
    // exposes during the paint.
    s.SetonUserDraw([&](TjvShape& sender) {
        ++calls;
        EXPECT_EQ(&sender, &s);
        EXPECT_NE(sender.PaintCanvas(), nullptr) << "the hook draws through the paint's canvas";
    });
    lines = PaintLines(s);
    EXPECT_EQ(lines, std::vector<std::string>{"UserDraw"});
    EXPECT_EQ(calls, 1);
    // After the paint, the canvas can no longer be reached through the shape.
    EXPECT_EQ(s.PaintCanvas(), nullptr);
}

// byUser alone removes the caption, even when text is set.
TEST(TjvShape, ByUserWithoutAHookDrawsNoCaption)
{
    TjvShape s;
    s.SetCaption("Hidden");
    s.SetbyUser(true);
    EXPECT_EQ(PaintLines(s).size(), 1u) << "only the rectangle";
}

// The caption is centred on the control's size, not on the frame, unless the text is wider than R
// or taller than B, in which case that axis uses 5. On 65x65 with pen 1, a 64-wide text gives
// (65-64)/2 = 0 and a 65-wide text gives 5. Negative extents move past the centre: (65+7)/2 = 36.
TEST(TjvShapeCaption, CentresOnTheControlUnlessTheTextExceedsTheFrame)
{
    struct Case {
        const char* name;
        int32_t width, height, pen;
        TjvShapeType shape;
        int32_t tw, th;
        const char* expectedStart;
    } cases[] = {
        {"64 wide fits R=64", 65, 65, 1, jstRectangle, 64, 10, "TextOut 0 27 "},
        {"65 wide exceeds R=64", 65, 65, 1, jstRectangle, 65, 10, "TextOut 5 27 "},
        {"equal to R still centres", 65, 65, 4, jstRectangle, 63, 63, "TextOut 1 1 "},
        {"64 wide exceeds R=63", 65, 65, 4, jstRectangle, 64, 10, "TextOut 5 27 "},
        {"circle frame decides", 100, 60, 1, jstCircle, 90, 10, "TextOut 5 25 "},
        {"ellipse frame fits", 100, 60, 1, jstEllipse, 90, 10, "TextOut 5 25 "},
        {"tall text", 100, 60, 1, jstEllipse, 10, 60, "TextOut 45 5 "},
        {"negative extents", 65, 65, 1, jstRectangle, -7, -3, "TextOut 36 34 "},
    };
    for (const auto& c : cases) {
        TjvShape s;
        s.SetBounds(0, 0, c.width, c.height);
        s.Pen().SetWidth(c.pen);
        s.SetShape(c.shape);
        s.SetCaption("x");
        // Only the TextOut line is checked; the caption bitmap and transparent draw are filtered
        // out.
        auto text = Matching(PaintLines(s, c.tw, c.th), "TextOut");
        ASSERT_EQ(text.size(), 1u) << c.name;
        EXPECT_EQ(text[0].rfind(c.expectedStart, 0), 0u) << c.name << ": " << text[0];
    }
}

// Without centring, CaptionX and CaptionY are used as given, even when negative and with a 500x500
// text far beyond the frame.
TEST(TjvShapeCaption, UsesTheGivenPointWhenNotCentred)
{
    TjvShape s;
    s.SetCaption("x");
    s.SetCaptionCentered(false);
    s.SetCaptionX(-12);
    s.SetCaptionY(300);
    auto text = Matching(PaintLines(s, 500, 500), "TextOut");
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0].rfind("TextOut -12 300 ", 0), 0u);
}

// The font part reads face, height, weight, italic, underline, strike-out, the angle twice in
// tenths of a degree, then the colour. The height is made positive, bold gives weight 700 and
// anything else 400, strike-out stays 0, an angle of 450 gives 4500, and the face is cut to 31
// characters.
TEST(TjvShapeCaption, FillsTheLogicalFontFromTheControlsFont)
{
    struct Case {
        const char* name;
        FontState font;
        int32_t angle;
        const char* expectedFont;
    } cases[] = {
        {"negative height becomes a cell height", {"Arial", -11, 0, clRed}, 0, "font \"Arial\" 11 400 0 0 0 0 0 0x000000FF"},
        {"positive height kept", {"Arial", 11, 0, clRed}, 90, "font \"Arial\" 11 400 0 0 0 900 900 0x000000FF"},
        {"bold italic underline", {"Arial", 20, fsBold | fsItalic | fsUnderline, clBlack}, -90,
         "font \"Arial\" 20 700 1 1 0 -900 -900 0x00000000"},
        {"strike-out never applied", {"Arial", 20, fsStrikeOut, clBlack}, 450,
         "font \"Arial\" 20 400 0 0 0 4500 4500 0x00000000"},
        {"face name cut to 31 characters", {std::string(40, 'F'), 8, 0, clBtnText}, 0,
         "font \"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\" 8 400 0 0 0 0 0 0x80000012"},
    };
    for (const auto& c : cases) {
        TjvShape s;
        s.SetFont(c.font);
        s.SetCaption("Dock");
        s.SetCaptionAngle(c.angle);
        auto text = Matching(PaintLines(s), "TextOut");
        ASSERT_EQ(text.size(), 1u);
        const auto font = text[0].substr(text[0].find("font "));
        EXPECT_EQ(font, c.expectedFont) << c.name;
    }
}
