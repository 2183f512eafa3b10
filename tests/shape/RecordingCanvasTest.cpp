/*
 * Checks that RecordingCanvas turns each drawing, region and caption request into one text line
 * appended to Text(), carrying the pen, brush or font fields as they stand when the call is made.
 * Regions are named r1, r2 and so on, counted again from each BeginPaint, and an empty region
 * prints as NULL. Caption text is quoted and escaped. Text measures come only from SetTextExtent.
 */
#include "dockrunnershape/RecordingCanvas.h"

#include <gtest/gtest.h>

using namespace shape;

// Pen and brush are read at each call, not when Text() is built. The style changes made after the
// ellipse therefore show only from the Polygon line on, while the colours and the pen width carry
// over unchanged.
TEST(RecordingCanvas, WritesDrawingRequestsWithPenAndBrushOfThatMoment)
{
    RecordingCanvas c;
    c.Pen() = {clGray, 4, psClear, pmCopy};
    c.Brush() = {RGB(5, 5, 5), bsSolid};
    c.Ellipse(Rect::fromLTRB(10, 12, 514, 611));
    c.Pen().Style = psSolid;
    c.Brush().Style = bsClear;
    // Polygon writes its point count before the coordinates, so two points give "Polygon 2 1 2 -3
    // 4".
    const Point pts[] = {{1, 2}, {-3, 4}};
    c.Polygon(pts);
    c.RoundRect({0, 0, 525, 624}, 0, 0);
    c.Pie({2, 2, 99, 59}, {50, 2}, {50, 59});
    // The rectangle is written exactly as given, even with its top below its bottom (7 over 6).
    c.FillRect({0, 7, 10, 6});
    c.Rectangle({1, 1, 9, 9});
    EXPECT_EQ(c.Text(),
              "Ellipse 10 12 514 611 | pen 0x00808080 4 psClear pmCopy | brush 0x00050505 bsSolid\n"
              "Polygon 2 1 2 -3 4 | pen 0x00808080 4 psSolid pmCopy | brush 0x00050505 bsClear\n"
              "RoundRect 0 0 525 624 0 0 | pen 0x00808080 4 psSolid pmCopy | brush 0x00050505 bsClear\n"
              "Pie 2 2 99 59 50 2 50 59 | pen 0x00808080 4 psSolid pmCopy | brush 0x00050505 bsClear\n"
              "FillRect 0 7 10 6 | pen 0x00808080 4 psSolid pmCopy | brush 0x00050505 bsClear\n"
              "Rectangle 1 1 9 9 | pen 0x00808080 4 psSolid pmCopy | brush 0x00050505 bsClear\n");
}

TEST(RecordingCanvas, NumbersRegionsAfreshWithEveryPaint)
{
    RecordingCanvas c;
    // Region numbering starts at this BeginPaint, so the four creations below get r1 to r4 in call
    // order.
    c.BeginPaint();
    const Point pts[] = {{12, 22}, {60, 41}, {5, 5}};
    Region a = c.CreateRectRgn({12, 22, 109, 79});
    Region b = c.CreateEllipticRgn({1, 2, 3, 4});
    Region p = c.CreatePolygonRgn(pts, WINDING);
    Region q = c.CreateRoundRectRgn({0, 0, 9, 9}, 2, 3);
    c.CombineRgn(a, a, b, RGN_XOR);
    c.SelectClipRgn(a);
    // A default-constructed Region is written as NULL rather than as a number.
    c.SelectClipRgn(Region{});
    c.DeleteObject(p);
    c.DeleteObject(q);
    // The second BeginPaint restarts the count, so the next region is named r1 again even though a
    // and b were never deleted.
    c.BeginPaint();
    c.CreateRectRgn({0, 0, 1, 1});
    EXPECT_EQ(c.Text(), "CreateRectRgn r1 12 22 109 79\n"
                        "CreateEllipticRgn r2 1 2 3 4\n"
                        "CreatePolygonRgn r3 WINDING 3 12 22 60 41 5 5\n"
                        "CreateRoundRectRgn r4 0 0 9 9 2 3\n"
                        "CombineRgn r1 r1 r2 RGN_XOR\n"
                        "SelectClipRgn r1\n"
                        "SelectClipRgn NULL\n"
                        "DeleteObject r3\n"
                        "DeleteObject r4\n"
                        "CreateRectRgn r1 0 0 1 1\n");
}

TEST(RecordingCanvas, EscapesCaptionTextAndWritesFontFields)
{
    RecordingCanvas c;
    LogFont lf;
    lf.lfHeight = 11;
    lf.lfWeight = 700;
    lf.lfItalic = 1;
    lf.lfUnderline = 0;
    lf.lfEscapement = lf.lfOrientation = -900;
    lf.lfFaceName = "Arial";
    c.CreateCaptionBitmap(65, 65);
    // Quotes and backslashes get a backslash, and bytes such as 0xE9 and the newline become \xHH.
    // The font fields then follow: face, height, weight, italic, underline, one field left at its
    // default, escapement, orientation and the colour's numeric value.
    c.CaptionTextOut(5, -3, "say \"hi\" \\ caf\xE9\n", lf, clWindowText);
    c.DrawCaptionBitmap(0, 0, clWhite);
    c.UserDrawCalled();
    EXPECT_EQ(c.Text(), "CaptionBitmap 65 65\n"
                        "TextOut 5 -3 \"say \\\"hi\\\" \\\\ caf\\xE9\\x0A\" | font \"Arial\" 11 700 1 0 0 -900 -900 0x80000008\n"
                        "DrawTransparent 0 0 0x00FFFFFF\n"
                        "UserDraw\n");
}

TEST(RecordingCanvas, ReportsTheTextExtentItWasGiven)
{
    RecordingCanvas c;
    FontState font;
    // Before SetTextExtent both measures are 0. Afterwards every string, even an empty one, gets
    // exactly the extent that was set.
    EXPECT_EQ(c.TextWidth(font, "abc"), 0);
    c.SetTextExtent(64, 13);
    EXPECT_EQ(c.TextWidth(font, "abc"), 64);
    EXPECT_EQ(c.TextHeight(font, ""), 13);
}
