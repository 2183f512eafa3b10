// The held-back fill against plain painting: whatever the fills and the
// clip, holding each back and painting only what the next leaves must end in
// the pixels of each fill painted in turn.
#include "raster/DeviceClip.h"
#include "raster/HeldFill.h"
#include "raster/RegionShapes.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace shape;
using raster::DeviceClip;
using raster::FillRule;
using raster::HeldFill;
using raster::PixelTarget;
using raster::Span;
using raster::SpanRegion;

namespace {

constexpr int32_t kWidth = 41, kHeight = 31;
// Inside the device, so that a fill is cut by the bounds as well as the clip.
const Rect kBounds = Rect::fromLTRB(1, 2, kWidth - 1, kHeight - 1);

// Fills as the rasteriser builds them: cut to the bounds.
using Fills = std::vector<SpanRegion>;

SpanRegion RoundRect(Rect box, int32_t corner) { return raster::RoundRectRegion(box, corner, corner, kBounds); }

SpanRegion Star(int32_t left, int32_t top, int32_t size, FillRule rule)
{
    const std::array<Point, 5> points = {{{left + size / 2, top},
                                          {left + size * 4 / 5, top + size},
                                          {left, top + size * 3 / 8},
                                          {left + size, top + size * 3 / 8},
                                          {left + size / 5, top + size}}};
    return raster::PolygonRegion(points, rule, kBounds);
}

Fills NestedRoundRects(int32_t shiftDown, int32_t shiftAll)
{
    Fills fills;
    for (int32_t i = 0; i < 14; ++i) {
        const Rect box = Rect::fromLTRB(i, i * shiftDown / 2, kWidth - i, kHeight - i).shifted(shiftAll, shiftAll);
        fills.push_back(RoundRect(box, i % 4 == 3 ? 99 : 16 - i));
    }
    return fills;
}

Fills NestedEllipses()
{
    Fills fills;
    for (int32_t i = 0; i < 12; ++i)
        fills.push_back(RoundRect(Rect::fromLTRB(i, i, kWidth - i, kHeight - i / 2), 99));
    return fills;
}

// Stars filled by the alternate rule are hollow in the middle: rows of two
// and three spans, which the row-by-row path cannot take.
Fills NestedStars(FillRule rule)
{
    Fills fills;
    for (int32_t i = 0; i < 10; ++i)
        fills.push_back(Star(i, i, kHeight - 2 * i, rule));
    return fills;
}

// Stars and round rectangles in turn: each path after the other.
Fills StarsAndRoundRects()
{
    Fills fills;
    for (int32_t i = 0; i < 8; ++i) {
        fills.push_back(Star(2 * i - 3, i - 2, 30 - 2 * i, FillRule::Alternate));
        fills.push_back(RoundRect(Rect::fromLTRB(3 * i, i, 3 * i + 14, i + 16), 7));
    }
    return fills;
}

Fills RandomPolygons(unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int32_t> x(-5, kWidth + 5), y(-5, kHeight + 5), corners(3, 9);
    Fills fills;
    for (int i = 0; i < 16; ++i) {
        std::vector<Point> points(size_t(corners(random)));
        for (Point& p : points)
            p = {x(random), y(random)};
        fills.push_back(raster::PolygonRegion(points, i % 2 ? FillRule::Winding : FillRule::Alternate, kBounds));
    }
    return fills;
}

// Any spans at all: several a row, rows left out, runs a pixel wide.
Fills RandomSpans(unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int32_t> gap(0, 6), run(1, 9), rowsSkipped(0, 2);
    Fills fills;
    for (int i = 0; i < 16; ++i) {
        SpanRegion fill;
        for (int32_t row = kBounds.top + rowsSkipped(random); row < kBounds.bottom; row += 1 + rowsSkipped(random)) {
            for (int32_t left = kBounds.left + gap(random); left < kBounds.right; left += gap(random) + 1) {
                const int32_t right = std::min(left + run(random), kBounds.right);
                fill.Append(row, left, right);
                left = right;
            }
        }
        fills.push_back(std::move(fill));
    }
    return fills;
}

// Colours in pairs, as a gradient paints them, so that a same-coloured fill
// follows most fills.
uint32_t ColourOf(size_t i) { return 0xFF000000u | uint32_t(0x0F0F0F * (i / 2 + 1)); }

std::vector<uint32_t> PaintHeld(const Fills& fills, const SpanRegion* clipRegion)
{
    std::vector<uint32_t> pixels(size_t(kWidth * kHeight), 0xFFFFFFFFu);
    const PixelTarget target{pixels.data(), kWidth, kHeight, kWidth, {0, 0}};
    DeviceClip clip(kBounds);
    clip.Select(clipRegion);
    HeldFill held(target, clip);
    for (size_t i = 0; i < fills.size(); ++i)
        held.Hold(fills[i], ColourOf(i));
    held.Flush();
    return pixels;
}

std::vector<uint32_t> PaintInTurn(const Fills& fills, const SpanRegion* clipRegion)
{
    std::vector<uint32_t> pixels(size_t(kWidth * kHeight), 0xFFFFFFFFu);
    const PixelTarget target{pixels.data(), kWidth, kHeight, kWidth, {0, 0}};
    DeviceClip clip(kBounds);
    clip.Select(clipRegion);
    for (size_t i = 0; i < fills.size(); ++i)
        for (const Span& s : fills[i].Spans())
            clip.Fill(target, s.y, s.left, s.right, ColourOf(i));
    return pixels;
}

// Where two pictures of the board first differ, for a failure to name; empty when they do not.
std::string FirstDifference(const std::vector<uint32_t>& held, const std::vector<uint32_t>& inTurn)
{
    for (size_t i = 0; i < held.size(); ++i) {
        if (held[i] != inTurn[i]) {
            char text[96];
            std::snprintf(text, sizeof text, "pixel (%d, %d): held back %08X, in turn %08X", int(i % kWidth),
                          int(i / kWidth), held[i], inTurn[i]);
            return text;
        }
    }
    return {};
}

TEST(HeldFill, EndsAsIfEachFillWerePaintedInTurn)
{
    Fills growing = NestedRoundRects(2, 0);
    std::reverse(growing.begin(), growing.end());
    const struct {
        const char* name;
        Fills fills;
    } sequences[] = {
        {"round rectangles nested, a row lower each", NestedRoundRects(2, 0)},
        {"round rectangles nested, over the top and left edges", NestedRoundRects(3, -5)},
        {"round rectangles, each around the last", growing},
        {"ellipses nested", NestedEllipses()},
        {"stars nested, hollow", NestedStars(FillRule::Alternate)},
        {"stars nested, filled", NestedStars(FillRule::Winding)},
        {"stars and round rectangles in turn", StarsAndRoundRects()},
        {"random polygons", RandomPolygons(20)},
        {"random spans", RandomSpans(20)},
        {"random spans, another draw", RandomSpans(7)},
    };

    const SpanRegion starClip = Star(0, 0, kHeight, FillRule::Alternate);
    const SpanRegion twoColumns = SpanRegion::Combine(raster::RectRegion(Rect::fromLTRB(0, 0, 19, kHeight), kBounds),
                                                      raster::RectRegion(Rect::fromLTRB(22, 3, 40, 29), kBounds),
                                                      raster::SetOp::Or);
    const struct {
        const char* name;
        const SpanRegion* region;
    } clips[] = {{"no clip", nullptr}, {"star clip", &starClip}, {"two-column clip", &twoColumns}};

    for (const auto& s : sequences) {
        for (const auto& c : clips)
            EXPECT_EQ(FirstDifference(PaintHeld(s.fills, c.region), PaintInTurn(s.fills, c.region)), "")
                << s.name << ", " << c.name;
    }
}

// The fixtures reach both ways of painting what a fill leaves: figures with
// one span a row, and fills with more (or with rows left out).
TEST(HeldFill, TheFixturesHoldFillsOfBothKinds)
{
    for (const Fills& fills : {NestedStars(FillRule::Alternate), RandomPolygons(20), RandomSpans(20)})
        EXPECT_TRUE(std::any_of(fills.begin(), fills.end(), [](const SpanRegion& f) { return !f.HasOneSpanEachRow(); }));
    for (const Fills& fills : {NestedRoundRects(2, 0), NestedEllipses()})
        EXPECT_TRUE(std::all_of(fills.begin(), fills.end(), [](const SpanRegion& f) { return f.HasOneSpanEachRow(); }));
}

} // namespace
