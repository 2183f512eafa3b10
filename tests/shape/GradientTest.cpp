/*
 * Runs FillGradient on a RecordingCanvas and checks the trace it records. Each trace line is split
 * into request text, pen text and brush colour; runs of one brush colour are grouped into bands
 * and compared with a per-direction table of band counts, request kinds and first and last bands.
 * The canvas starts with a dashed xor pen and a lime brush, so the tests see what the fill
 * overrides and what it leaves behind. Further cases cover zero, negative and very large sizes,
 * colour ranges, directions past the last, and the geometry of particular bands.
 */
#include "dockrunnershape/RecordingCanvas.h"
#include "shape/Gradient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using namespace shape;

namespace {

// One trace line taken apart: "Ellipse 1 2 3 4 | pen ... | brush 0x00050505 bsSolid".
struct Request {
    std::string text; // the request without the canvas state
    std::string pen;  // "0x00000000 1 psClear pmCopy"
    TColor brush = 0;

    // Text before the first space, such as "Polygon" or "FillRect".
    std::string Kind() const { return text.substr(0, text.find(' ')); }
    // Reads the integers after the kind and stops at the first token that is not one. For a
    // polygon the point count comes first: "Polygon 4 0 0 ..." gives 4, 0, 0 and so on.
    std::vector<int32_t> Numbers() const
    {
        std::istringstream in(text.substr(text.find(' ')));
        std::vector<int32_t> out;
        for (int32_t v; in >> v;)
            out.push_back(v);
        return out;
    }
};

// Assumes the line holds both " | pen " and " | brush ", with the pen first; 7 and 9 are the
// lengths of those separators.
Request Parse(const std::string& line)
{
    const size_t pen = line.find(" | pen ");
    const size_t brush = line.find(" | brush ");
    Request r;
    r.text = line.substr(0, pen);
    r.pen = line.substr(pen + 7, brush - pen - 7);
    // strtoul in base 16 accepts the "0x" prefix and stops at the space before the brush style, so
    // "0x00050505 bsSolid" gives 0x050505.
    r.brush = static_cast<TColor>(std::strtoul(line.c_str() + brush + 9, nullptr, 16));
    return r;
}

// The control's canvas arrives with a pen that the fill must override.
constexpr PenState kOutlinePen{clRed, 3, psDash, pmXor};

// Runs FillGradient on a canvas preset with kOutlinePen and a lime brush and returns its lines
// parsed. The direction is taken as a raw byte so callers can pass values past the last direction;
// a caller's canvas is used when given, so its pen and brush can be inspected afterwards.
std::vector<Request> Fill(uint8_t direction, int32_t w, int32_t h, TColor brush, TColor gradient,
                          RecordingCanvas* canvasOut = nullptr)
{
    RecordingCanvas local;
    RecordingCanvas& c = canvasOut ? *canvasOut : local;
    c.Pen() = kOutlinePen;
    c.Brush() = {clLime, bsSolid};
    FillGradient(c, GradientSpec{brush, gradient, static_cast<TjvFillDirection>(direction), w, h});
    std::vector<Request> out;
    for (const auto& line : c.Lines())
        out.push_back(Parse(line));
    return out;
}

struct Band {
    TColor color;
    std::vector<std::string> requests;
};

// Groups requests into bands by their brush colour. Valid on a black-white
// ramp, where no two neighbouring bands share a colour.
std::vector<Band> Bands(const std::vector<Request>& requests)
{
    std::vector<Band> bands;
    for (const auto& r : requests) {
        // A new band starts whenever the brush colour differs from the previous request's, so a
        // pair of requests in one colour, such as jgdHorizCenter's two FillRects, counts as one
        // band.
        if (bands.empty() || bands.back().color != r.brush)
            bands.push_back({r.brush, {}});
        bands.back().requests.push_back(r.text);
    }
    return bands;
}

// The request text up to its point count, "Polygon 8", or just its name.
std::string KindOf(const std::string& text)
{
    const std::string kind = text.substr(0, text.find(' '));
    // "Polygon " is eight characters, so the search from index 8 ends at the space after the point
    // count: "Polygon 4 0 0 ..." gives "Polygon 4".
    return kind == "Polygon" ? text.substr(0, text.find(' ', 8)) : kind;
}

struct Layout {
    const char* name;
    TjvFillDirection direction;
    // Number of bands the direction draws on 100 x 60.
    size_t bands;
    const char* kind; // of every request; nullptr where it changes by band
    // True when the first band takes the gradient colour rather than the brush colour.
    bool fromGradientColor;
    bool clearPen; // the layout fills with the pen cleared
    // Request texts of the first and last band, in order; their count is also the number of
    // requests each band issues.
    std::vector<std::string> first;
    std::vector<std::string> last;
};

// Every direction on a 100 x 60 control with a black brush and a white
// gradient colour.
const std::vector<Layout>& Layouts()
{
    // The centre directions' band count follows the size, half of it plus one: 51 for a width of
    // 100 and 31 for a height of 60. The diagonals draw 255 bands and the rest draw 256.
    static const std::vector<Layout> layouts = {
        {"jgdUp", jgdUp, 256, "FillRect", false, false, {"FillRect 0 0 100 0"}, {"FillRect 0 60 100 60"}},
        {"jgdDown", jgdDown, 256, "FillRect", true, false, {"FillRect 0 0 100 0"}, {"FillRect 0 60 100 60"}},
        {"jgdLeft", jgdLeft, 256, "FillRect", false, false, {"FillRect 0 0 0 60"}, {"FillRect 100 0 100 60"}},
        {"jgdRight", jgdRight, 256, "FillRect", true, false, {"FillRect 0 0 0 60"}, {"FillRect 100 0 100 60"}},
        {"jgdRectOut", jgdRectOut, 256, "FillRect", true, true, {"FillRect 0 0 101 61"}, {"FillRect 50 30 51 31"}},
        {"jgdRectIn", jgdRectIn, 256, "FillRect", false, true, {"FillRect 0 0 101 61"}, {"FillRect 50 30 51 31"}},
        {"jgdHorizCenter", jgdHorizCenter, 51, "FillRect", false, false,
         {"FillRect 0 0 1 60", "FillRect 100 0 99 60"}, {"FillRect 50 0 51 60", "FillRect 50 0 49 60"}},
        {"jgdVertCenter", jgdVertCenter, 31, "FillRect", false, false,
         {"FillRect 0 0 100 1", "FillRect 0 60 100 59"}, {"FillRect 0 30 100 31", "FillRect 0 30 100 29"}},
        {"jgdCircOut", jgdCircOut, 256, "Ellipse", true, true, {"Ellipse 0 0 101 61"}, {"Ellipse 50 30 51 31"}},
        {"jgdCircIn", jgdCircIn, 256, "Ellipse", false, true, {"Ellipse 0 0 101 61"}, {"Ellipse 50 30 51 31"}},
        {"jgdNWSE", jgdNWSE, 255, "Polygon 4", false, true,
         {"Polygon 4 0 0 0 0 0 0 0 0"}, {"Polygon 4 99 59 99 60 100 59 99 59"}},
        {"jgdNESW", jgdNESW, 255, "Polygon 4", false, true,
         {"Polygon 4 99 0 99 0 98 0 99 0"}, {"Polygon 4 0 59 -1 59 0 61 0 60"}},
        {"jgdSENW", jgdSENW, 255, "Polygon 4", false, true,
         {"Polygon 4 99 59 99 58 98 59 99 59"}, {"Polygon 4 -1 0 -2 0 0 -2 0 -1"}},
        {"jgdSWNE", jgdSWNE, 255, "Polygon 4", false, true,
         {"Polygon 4 0 59 0 58 0 59 0 59"}, {"Polygon 4 100 0 101 0 99 -1 99 0"}},
        {"jgdUright", jgdUright, 256, "Polygon 8", false, true,
         {"Polygon 8 99 0 0 0 0 59 99 59 99 58 0 58 0 0 99 0"},
         {"Polygon 8 99 29 99 29 99 29 99 29 99 28 100 28 100 30 99 30"}},
        {"jgdULeft", jgdULeft, 256, "Polygon 8", false, true,
         {"Polygon 8 0 0 99 0 99 59 0 59 0 58 98 58 98 0 0 0"},
         {"Polygon 8 0 29 0 29 0 29 0 29 0 28 -1 28 -1 30 0 30"}},
        {"jgdUUp", jgdUUp, 256, "Polygon 8", false, true,
         {"Polygon 8 0 0 0 59 99 59 99 0 98 0 98 58 0 58 0 0"},
         {"Polygon 8 49 0 49 0 49 0 49 0 48 0 48 -1 50 -1 50 0"}},
        {"jgdUDown", jgdUDown, 256, "Polygon 8", false, true,
         {"Polygon 8 0 59 0 0 99 0 99 59 98 59 98 0 0 0 0 59"},
         {"Polygon 8 49 59 49 59 49 59 49 59 48 59 48 60 50 60 50 59"}},
        {"jgdRCMix", jgdRCMix, 256, nullptr, false, true, {"RoundRect 0 0 100 59 0 0"}, {"Ellipse 49 29 50 29"}},
        {"jgdRCModulo", jgdRCModulo, 256, nullptr, false, true, {"RoundRect 0 0 100 59 0 0"},
         {"Ellipse 49 29 50 29"}},
        {"jgdQuatro", jgdQuatro, 256, "Rectangle", false, true,
         {"Rectangle 0 0 51 31", "Rectangle 49 0 99 31", "Rectangle 0 29 51 59", "Rectangle 49 29 99 59"},
         {"Rectangle 24 14 26 16", "Rectangle 73 14 74 16", "Rectangle 24 43 26 44", "Rectangle 73 43 74 44"}},
        {"jgdDuo", jgdDuo, 256, "Rectangle", false, true, {"Rectangle 0 0 51 59", "Rectangle 49 0 99 59"},
         {"Rectangle 24 29 26 29", "Rectangle 73 29 74 29"}},
        {"jgdLNE", jgdLNE, 256, "Polygon 6", false, true, {"Polygon 6 0 0 0 59 99 59 99 58 0 58 0 0"},
         {"Polygon 6 99 0 99 0 99 0 99 -1 100 -1 100 0"}},
        {"jgdLNW", jgdLNW, 256, "Polygon 6", false, true, {"Polygon 6 99 0 99 59 0 59 0 58 98 58 98 0"},
         {"Polygon 6 0 0 0 0 0 0 0 -1 -1 -1 -1 0"}},
        {"jgdUpDown", jgdUpDown, 256, "FillRect", false, true, {"FillRect 0 0 50 0", "FillRect 50 58 99 59"},
         {"FillRect 0 59 50 60", "FillRect 50 -1 99 0"}},
        {"jgdLeftRight", jgdLeftRight, 256, "FillRect", false, true, {"FillRect 0 0 0 30", "FillRect 98 30 99 59"},
         {"FillRect 99 0 100 30", "FillRect -1 30 0 59"}},
    };
    return layouts;
}

} // namespace

TEST(FillGradient, EveryDirectionLaysItsBandsFromItsOwnFromColour)
{
    // One layout per direction, so the loops below reach every direction.
    ASSERT_EQ(Layouts().size(), size_t(kFillDirectionCount));
    for (const auto& l : Layouts()) {
        SCOPED_TRACE(l.name);
        const auto bands = Bands(Fill(l.direction, 100, 60, clBlack, clWhite));
        ASSERT_EQ(bands.size(), l.bands);
        for (const auto& band : bands) {
            // Every band issues as many requests as the first band listed, such as four Rectangles
            // for jgdQuatro.
            ASSERT_EQ(band.requests.size(), l.first.size());
            for (const auto& r : band.requests) {
                // Directions that mix RoundRect and Ellipse have no single kind to check.
                if (l.kind) {
                    ASSERT_EQ(KindOf(r), l.kind);
                }
            }
        }
        EXPECT_EQ(bands.front().requests, l.first);
        EXPECT_EQ(bands.back().requests, l.last);
        const TColor from = l.fromGradientColor ? clWhite : clBlack;
        const TColor to = l.fromGradientColor ? clBlack : clWhite;
        EXPECT_EQ(bands.front().color, from);
        // The diagonals draw 255 bands and stop a step short of the to colour.
        const TColor lastStep = l.fromGradientColor ? RGB(1, 1, 1) : RGB(254, 254, 254);
        EXPECT_EQ(bands.back().color, l.bands == 255 ? lastStep : to);
    }
}

TEST(FillGradient, EveryLayoutButTheCentreOnesFillsWithTheOutlinePenCleared)
{
    for (const auto& l : Layouts()) {
        SCOPED_TRACE(l.name);
        RecordingCanvas c;
        const auto requests = Fill(l.direction, 100, 60, clBlack, clWhite, &c);
        // The straight and centre directions use only FillRect and leave the
        // solid pen that FillGradient sets.
        const std::string during = l.clearPen ? "0x000000FF 3 psClear pmCopy" : "0x000000FF 3 psSolid pmCopy";
        EXPECT_EQ(requests.front().pen, during);
        EXPECT_EQ(requests.back().pen, during);
        // After the fill the pen is solid in pmCopy, with its red colour and width 3 kept, so
        // psDash and pmXor are gone.
        EXPECT_EQ(c.Pen(), (PenState{clRed, 3, psSolid, pmCopy})) << "solid in pmCopy for the outline";
        // The brush is left solid in the last band's colour.
        EXPECT_EQ(c.Brush(), (BrushState{requests.back().brush, bsSolid})) << "left in the last band's colour";
    }
}

TEST(FillGradient, ZeroAndNegativeSizesStillIssueEveryRequest)
{
    for (const auto& l : Layouts()) {
        if (l.direction == jgdHorizCenter || l.direction == jgdVertCenter)
            continue; // their band count follows the size, see below
        // A zero and a negative size. These directions' band counts do not follow the size, so
        // each still issues bands × requests per band, such as 256 × 2 = 512 for jgdUpDown.
        for (auto [w, h] : {std::pair{0, 0}, std::pair{-7, -9}}) {
            SCOPED_TRACE(std::string(l.name) + " " + std::to_string(w) + "x" + std::to_string(h));
            EXPECT_EQ(Fill(l.direction, w, h, clBlack, clWhite).size(), l.bands * l.first.size());
        }
    }
}

TEST(FillGradient, CentreDirectionsMeetInTheMiddleAndWrapOnADimensionOfOneOrLess)
{
    struct Case {
        const char* name;
        TjvFillDirection direction;
        int32_t w, h;
        TColor brush, gradient;
        std::vector<std::string> lines;
    } cases[] = {
        {"black to red, 10 x 7: the inverted rectangle of band 0 covers row 7, outside",
         jgdVertCenter, 10, 7, clBlack, clRed,
         {"FillRect 0 0 10 1 | pen 0x000000FF 3 psSolid pmCopy | brush 0x00000000 bsSolid",
          "FillRect 0 7 10 6 | pen 0x000000FF 3 psSolid pmCopy | brush 0x00000000 bsSolid",
          "FillRect 0 1 10 2 | pen 0x000000FF 3 psSolid pmCopy | brush 0x00000055 bsSolid",
          "FillRect 0 6 10 5 | pen 0x000000FF 3 psSolid pmCopy | brush 0x00000055 bsSolid",
          "FillRect 0 2 10 3 | pen 0x000000FF 3 psSolid pmCopy | brush 0x000000AA bsSolid",
          "FillRect 0 5 10 4 | pen 0x000000FF 3 psSolid pmCopy | brush 0x000000AA bsSolid",
          "FillRect 0 3 10 4 | pen 0x000000FF 3 psSolid pmCopy | brush 0x000000FF bsSolid",
          "FillRect 0 4 10 3 | pen 0x000000FF 3 psSolid pmCopy | brush 0x000000FF bsSolid"}},
        {"1 pixel high from black: MulDiv by zero turns black white", jgdVertCenter, 10, 1, clBlack, clGray,
         {"FillRect 0 -1 10 -1 | pen 0x000000FF 3 psSolid pmCopy | brush 0x00FFFFFF bsSolid",
          "FillRect 0 2 10 2 | pen 0x000000FF 3 psSolid pmCopy | brush 0x00FFFFFF bsSolid"}},
        {"0 pixels wide: each component one less", jgdHorizCenter, 0, 5, RGB(10, 20, 30), clWhite,
         {"FillRect -1 0 -1 5 | pen 0x000000FF 3 psSolid pmCopy | brush 0x001D1309 bsSolid",
          "FillRect 1 0 1 5 | pen 0x000000FF 3 psSolid pmCopy | brush 0x001D1309 bsSolid"}},
        {"3 pixels wide", jgdHorizCenter, 3, 5, clBlack, clWhite,
         {"FillRect 0 0 1 5 | pen 0x000000FF 3 psSolid pmCopy | brush 0x00000000 bsSolid",
          "FillRect 3 0 2 5 | pen 0x000000FF 3 psSolid pmCopy | brush 0x00000000 bsSolid",
          "FillRect 1 0 2 5 | pen 0x000000FF 3 psSolid pmCopy | brush 0x00FFFFFF bsSolid",
          "FillRect 2 0 1 5 | pen 0x000000FF 3 psSolid pmCopy | brush 0x00FFFFFF bsSolid"}},
        {"-1 high still draws its one band", jgdVertCenter, 4, -1, clBlack, clWhite,
         {"FillRect 0 -1 4 -1 | pen 0x000000FF 3 psSolid pmCopy | brush 0x00FFFFFF bsSolid",
          "FillRect 0 0 4 0 | pen 0x000000FF 3 psSolid pmCopy | brush 0x00FFFFFF bsSolid"}},
        {"-2 high draws no band", jgdVertCenter, 4, -2, clBlack, clWhite, {}},
    };
    // Lines are compared whole, pen and brush included. Each band is a pair of FillRects, one from
    // each side; in the 10 x 7 case four bands step red by 0x55 = 255 / 3. The second rectangle of
    // a band is inverted, so by the FillRect rule it covers rows bottom + 1 to top: 0 7 10 6
    // covers row 7.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        Fill(c.direction, c.w, c.h, c.brush, c.gradient, &canvas);
        EXPECT_EQ(canvas.Lines(), c.lines);
    }
}

TEST(FillGradient, NoComponentLeavesTheRangeBetweenTheTwoColours)
{
    const std::pair<TColor, TColor> pairs[] = {
        {clBlack, clGray}, {clWhite, clBlack}, {clRed, clBlue}, {RGB(0x56, 0x34, 0x12), RGB(0x21, 0x43, 0x65)},
        {clBtnFace, clWhite}, // a system colour is resolved before any arithmetic
    };
    // Inclusive range check with the two ends in either order.
    auto within = [](uint8_t v, uint8_t a, uint8_t b) { return std::min(a, b) <= v && v <= std::max(a, b); };
    for (int d = 0; d < kFillDirectionCount; ++d) {
        for (auto [brush, gradient] : pairs) {
            // The bounds come from resolved colours, since a system colour is resolved before any
            // arithmetic.
            const TColor a = ColorToRGB(brush), b = ColorToRGB(gradient);
            for (const auto& r : Fill(uint8_t(d), 100, 60, brush, gradient)) {
                ASSERT_TRUE(within(GetRValue(r.brush), GetRValue(a), GetRValue(b)) &&
                            within(GetGValue(r.brush), GetGValue(a), GetGValue(b)) &&
                            within(GetBValue(r.brush), GetBValue(a), GetBValue(b)))
                    << FillDirectionName(TjvFillDirection(d)).value() << " " << FormatColor(brush) << " to "
                    << FormatColor(gradient) << ": " << FormatColor(r.brush);
            }
        }
    }
}

TEST(FillGradient, ADirectionPastTheLastDrawsNothingButStillSetsThePen)
{
    // 26 equals the 26 layouts and is the first value past the last direction; 255 is the largest
    // a byte holds.
    for (uint8_t d : {uint8_t(26), uint8_t(255)}) {
        RecordingCanvas c;
        EXPECT_TRUE(Fill(d, 100, 60, clBlack, clWhite, &c).empty()) << int(d);
        EXPECT_EQ(c.Pen(), (PenState{clRed, 3, psSolid, pmCopy}));
        // The brush colour is still the preset lime.
        EXPECT_EQ(c.Brush().Color, clLime) << "no band changed it";
    }
}

TEST(FillGradient, RCModuloOnTheLaunchersControl)
{
    // 256 bands of one request each.
    const auto r = Fill(jgdRCModulo, 525, 625, clBlack, clGray);
    ASSERT_EQ(r.size(), 256u);
    struct Case {
        size_t band;
        const char* text;
        TColor color;
    } cases[] = {
        {0, "RoundRect 0 0 525 624 0 0", RGB(0, 0, 0)},       // square corners, bottom at h - 1
        {1, "RoundRect 1 1 523 622 130 155", RGB(1, 1, 1)},   // corners a quarter of the nominal size
        {10, "Ellipse 10 12 514 611", RGB(5, 5, 5)},          // the first ellipse
        {255, "Ellipse 262 312 262 311", RGB(128, 128, 128)}, // the to colour exactly
    };
    for (const auto& c : cases) {
        EXPECT_EQ(r[c.band].text, c.text) << "band " << c.band;
        EXPECT_EQ(r[c.band].brush, c.color) << "band " << c.band;
    }
}

TEST(FillGradient, RoundRectDirectionsSwitchBetweenRoundRectanglesAndEllipses)
{
    const auto modulo = Fill(jgdRCModulo, 100, 60, clBlack, clGray);
    // Band 1 draws round corners of 24 x 14. Bands 9 and 10 share colour 5, as 9 × 128 / 255 ≈
    // 4.52 and 10 × 128 / 255 ≈ 5.02 both round to 5, and the switch from RoundRect to Ellipse
    // keeps the box 1 1 98 57.
    EXPECT_EQ(modulo[1].text, "RoundRect 0 0 99 58 24 14");
    EXPECT_EQ(modulo[9].text, "RoundRect 1 1 98 57 24 14");
    EXPECT_EQ(modulo[10].text, "Ellipse 1 1 98 57");
    EXPECT_EQ(modulo[9].brush, RGB(5, 5, 5));
    EXPECT_EQ(modulo[10].brush, RGB(5, 5, 5));

    const auto mix = Fill(jgdRCMix, 100, 60, clBlack, clGray);
    ASSERT_EQ(modulo.size(), 256u);
    ASSERT_EQ(mix.size(), 256u);
    int moduloRoundRects = 0, mixRoundRects = 0;
    for (size_t i = 0; i < 256; ++i) {
        // Decades alternate, round rectangles first; the last six bands are ellipses.
        EXPECT_EQ(modulo[i].Kind(), (i / 10) % 2 == 0 && i < 250 ? "RoundRect" : "Ellipse") << i;
        EXPECT_EQ(mix[i].Kind(), i < 63 ? "RoundRect" : "Ellipse") << i;
        moduloRoundRects += modulo[i].Kind() == "RoundRect";
        mixRoundRects += mix[i].Kind() == "RoundRect";
    }
    // The even decades 0-9, 20-29 up to 240-249 make thirteen decades of ten, 130 bands.
    EXPECT_EQ(moduloRoundRects, 130);
    // Bands 0..62.
    EXPECT_EQ(mixRoundRects, 63);
}

TEST(FillGradient, StraightBandsThinnerThanAPixelComeOutEmpty)
{
    // On 3 pixels only the bands whose rounded edges differ cover a line.
    struct Case {
        const char* name;
        TjvFillDirection direction;
        int32_t w, h;
        std::vector<std::string> covering;
    } cases[] = {
        {"jgdUp, 10 x 3", jgdUp, 10, 3, {"FillRect 0 0 10 1", "FillRect 0 1 10 2", "FillRect 0 2 10 3"}},
        {"jgdLeft, 3 x 10", jgdLeft, 3, 10, {"FillRect 0 0 1 10", "FillRect 1 0 2 10", "FillRect 2 0 3 10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Fill(c.direction, c.w, c.h, clBlack, clWhite);
        ASSERT_EQ(r.size(), 256u);
        std::vector<size_t> bands;
        std::vector<std::string> covering;
        for (size_t i = 0; i < r.size(); ++i) {
            const auto n = r[i].Numbers();
            // A band covers a line only when left < right and top < bottom; equal edges make an
            // empty FillRect.
            if (n[0] < n[2] && n[1] < n[3]) {
                bands.push_back(i);
                covering.push_back(r[i].text);
            }
        }
        // Of the 256 bands only these three cover a line, one for each of the 3 lines, in order.
        EXPECT_EQ(bands, (std::vector<size_t>{42, 127, 213}));
        EXPECT_EQ(covering, c.covering);
    }
}

TEST(FillGradient, RectOutsLastBandComesOutInvertedOnALargeControl)
{
    const auto r = Fill(jgdRectOut, 1000, 1000, clBlack, clWhite);
    // Left 501 lies past right 500 and top 501 past bottom 500; by the FillRect rule for a box
    // inverted by one, this covers the single pixel at (501, 501).
    EXPECT_EQ(r.back().text, "FillRect 501 501 500 500");
}

TEST(FillGradient, DiagonalBandsWalkAroundTheCorners)
{
    const auto nwse = Fill(jgdNWSE, 100, 60, clBlack, RGB(128, 128, 128));
    // 255 bands, so with a gradient colour of 128 the last band reaches 127.
    ASSERT_EQ(nwse.size(), 255u);
    EXPECT_EQ(nwse.back().brush, RGB(127, 127, 127)) << "one colour step short";

    // Past the bottom-right corner both P0 and P1 have moved onto the bottom
    // edge, while P2 and P3 are still on the left edge.
    const auto nesw = Fill(jgdNESW, 100, 60, clBlack, clWhite);
    EXPECT_EQ(nesw[200].text, "Polygon 4 33 59 32 59 0 27 0 26");
}

TEST(FillGradient, UAndLBandsStartAlongTheirEdges)
{
    // On 1000 x 600 a full step is about 4 pixels and a half step about 1.
    EXPECT_EQ(Fill(jgdUright, 1000, 600, clBlack, clWhite).front().text,
              "Polygon 8 999 0 0 0 0 599 999 599 999 597 3 597 3 1 999 1");
    EXPECT_EQ(Fill(jgdLNE, 1000, 600, clBlack, clWhite).front().text, "Polygon 6 0 0 0 599 999 599 999 596 3 596 3 0");
}

TEST(FillGradient, SplitFillsNeverCoverTheLastColumnOrRow)
{
    for (auto d : {jgdUpDown, jgdLeftRight}) {
        for (auto [w, h] : {std::pair{100, 60}, std::pair{7, 5}, std::pair{1021, 767}}) {
            const auto r = Fill(d, w, h, clBlack, clWhite);
            // Each band issues two strips, one for each half: 256 × 2.
            ASSERT_EQ(r.size(), 512u);
            for (size_t i = 1; i < r.size(); i += 2) { // the second half's strip of each band
                const auto n = r[i].Numbers();
                // max takes whichever edge is larger, since a strip's edges may be inverted.
                EXPECT_LE(std::max(n[0], n[2]), w - 1) << r[i].text;
                EXPECT_LE(std::max(n[1], n[3]), h - 1) << r[i].text;
            }
        }
    }
}

TEST(FillGradient, BandEdgesAreComputedInExtendedPrecisionFromDoubleSteps)
{
    // Band 255 of jgdLNE on 100 x 60 has its upright at 255 x wf and its foot
    // at 59 - 255 x hf. wf = 100 / 255 held in double is a little below the
    // true value, and the 80-bit product keeps that: 99.99999999999999986,
    // truncated to 99 (and -0.99999999999999999 to 0). In double the product
    // rounds up to exactly 100 (and the foot to -1); with an unrounded 80-bit
    // step it would be 100 as well.
    const auto r = Fill(jgdLNE, 100, 60, clBlack, clWhite);
    EXPECT_EQ(r.back().text, "Polygon 6 99 0 99 0 99 0 99 -1 100 -1 100 0");
}

TEST(FillGradient, MillionPixelControlsStayInRange)
{
    // Sizes as large as the command line takes, both signs; the centre
    // directions would issue half a million bands and are left out. The
    // diagonals of a negative size walk up to w + h away from the corner;
    // an overflow would land far outside.
    for (int d = 0; d < kFillDirectionCount; ++d) {
        // Centre directions are left out; see the comment above.
        if (d == jgdHorizCenter || d == jgdVertCenter)
            continue;
        // The bound of 2,010,000 lies just above w + h = 1,999,999, the farthest the diagonals may
        // walk; every number of every request is checked against it.
        for (auto [w, h] : {std::pair{1'000'000, 999'999}, std::pair{-1'000'000, -999'999}}) {
            for (const auto& r : Fill(uint8_t(d), w, h, clBlack, clWhite))
                for (int32_t v : r.Numbers())
                    ASSERT_LE(std::abs(v), 2'010'000) << r.text;
        }
    }
}
