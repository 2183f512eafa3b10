// How every shape builds, selects and frees its gradient clip. The fill's own
// bands come between the clip's selection and its removal and are not looked at.
#include "ShapePaint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace shape;
using namespace shapetest;

namespace {

// The lines before the clip is selected: region creations and combinations.
std::vector<std::string> ClipBuilding(const std::vector<std::string>& lines)
{
    // A clip is selected by a line naming a region, so "SelectClipRgn NULL" never ends the search.
    // If no selection is found, the whole trace is returned, and the size checks in the tests then
    // fail.
    const auto select = std::find_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return StartsWith(l, "SelectClipRgn r"); });
    return {lines.begin(), select};
}

// The region a request names: "CreateRectRgn r2 ..." gives "r2".
std::string SecondWord(const std::string& line)
{
    // Returns the text between the first and second space. With no second space, find gives npos
    // and substr runs to the end.
    const size_t from = line.find(' ') + 1;
    return line.substr(from, line.find(' ', from) - from);
}

} // namespace

TEST(ShapeClip, CompoundShapesCreateAndCombineTheirRegionsInOrder)
{
    const Placement at{100, 60, 4, 10, 20};
    // Each case gives the exact creation and combination lines expected before the selection, and
    // the region that is then selected.
    struct Case {
        const char* name;
        TjvShapeType shape;
        std::vector<std::string> building;
        const char* selected;
    } cases[] = {
        {"bowl: ellipse cut to the half box, both over the box past R and B", jstBowlLeft,
         {"CreateEllipticRgn r1 12 22 109 79", "CreateEllipticRgn r2 12 22 109 79", "CreateRectRgn r3 12 22 60 79",
          "CombineRgn r1 r2 r3 RGN_AND"},
         "r1"},
        {"cloud", jstCloudLeft,
         {"CreateEllipticRgn r1 12 22 109 79", "CreateEllipticRgn r2 12 22 84 64", "CreateEllipticRgn r3 36 36 108 78",
          "CombineRgn r1 r2 r3 RGN_OR"},
         "r1"},
        {"torus", jstTorus,
         {"CreateEllipticRgn r1 12 22 109 79", "CreateEllipticRgn r2 12 22 108 78", "CreateEllipticRgn r3 36 36 84 64",
          "CombineRgn r1 r2 r3 RGN_XOR"},
         "r1"},
        {"two holes: two destinations, the second selected", jst2HoleHoriz,
         {"CreateEllipticRgn r1 12 22 109 79", "CreateEllipticRgn r2 12 22 108 78", "CreateEllipticRgn r3 24 36 48 64",
          "CombineRgn r1 r2 r3 RGN_XOR", "CreateEllipticRgn r4 12 22 109 79", "CreateEllipticRgn r5 72 36 96 64",
          "CombineRgn r4 r1 r5 RGN_XOR"},
         "r4"},
        {"pistache: half rectangle before the ellipse", jstPistacheTop,
         {"CreateEllipticRgn r1 12 22 109 79", "CreateRectRgn r2 12 50 108 78", "CreateEllipticRgn r3 12 22 108 78",
          "CombineRgn r1 r2 r3 RGN_OR"},
         "r1"},
        {"one hole", jst1Hole,
         {"CreateEllipticRgn r1 12 22 109 79", "CreateRectRgn r2 12 22 108 78", "CreateEllipticRgn r3 36 36 84 64",
          "CombineRgn r1 r2 r3 RGN_XOR"},
         "r1"},
        {"flower: petals left, top, right, bottom", jstflower,
         {"CreateEllipticRgn r1 12 22 109 79", "CreateEllipticRgn r2 12 41 60 59", "CreateEllipticRgn r3 44 22 76 50",
          "CreateEllipticRgn r4 60 41 108 59", "CreateEllipticRgn r5 44 50 76 78", "CombineRgn r1 r2 r3 RGN_OR",
          "CombineRgn r1 r1 r4 RGN_OR", "CombineRgn r1 r1 r5 RGN_OR"},
         "r1"},
        {"frame: three rectangles", jstFrame,
         {"CreateRectRgn r1 12 22 109 79", "CreateRectRgn r2 12 22 108 78", "CreateRectRgn r3 36 36 84 64",
          "CombineRgn r1 r2 r3 RGN_XOR"},
         "r1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The last argument asks for a gradient, without which no clip is built.
        const auto lines = PaintShape(c.shape, at, true);
        const auto building = ClipBuilding(lines);
        EXPECT_EQ(building, c.building);
        // The building lines must leave at least one line after them, so indexing at
        // building.size() stays in range.
        ASSERT_LT(building.size(), lines.size());
        EXPECT_EQ(lines[building.size()], std::string("SelectClipRgn ") + c.selected);
    }
}

// For every shape: regions only with a gradient, all of them built before the
// clip is selected and deleted once each, in creation order, after it is
// removed; then the same outline as without a gradient, with a clear brush.
TEST(ShapeClip, EveryShapeFollowsTheFillProtocol)
{
    const Placement at{80, 50, 3, 7, -3};
    // Visits every shape type index from 0 below kShapeTypeCount.
    for (int k = 0; k < kShapeTypeCount; ++k) {
        const auto type = static_cast<TjvShapeType>(k);
        SCOPED_TRACE(std::string(*ShapeTypeName(type)));

        const auto plain = PaintShape(type, at, false);
        ASSERT_FALSE(plain.empty());
        std::vector<std::string> outline;
        for (const auto& line : plain) {
            // Without a gradient no line may touch a region or delete an object. Each line's
            // Request is kept for comparison with the end of the gradient paint.
            EXPECT_EQ(line.find("Rgn"), std::string::npos) << line;
            EXPECT_FALSE(StartsWith(line, "DeleteObject")) << line;
            outline.push_back(Request(line));
        }

        const auto lines = PaintShape(type, at, true);
        const auto building = ClipBuilding(lines);
        std::vector<std::string> created;
        for (const auto& line : building) {
            // Clip building may only create or combine regions. Only creations add names, and they
            // keep creation order for the deletion check below.
            ASSERT_TRUE(StartsWith(line, "Create") || StartsWith(line, "CombineRgn ")) << line;
            if (StartsWith(line, "Create"))
                created.push_back(SecondWord(line));
        }
        ASSERT_FALSE(created.empty());
        ASSERT_LT(building.size(), lines.size());
        // The region selected as the clip must be one that this paint created.
        const std::string selected = SecondWord(lines[building.size()]);
        EXPECT_NE(std::find(created.begin(), created.end(), selected), created.end()) << selected;

        // Searching from the end finds the last removal of the clip. Its reverse iterator's base()
        // points just past that line.
        const auto removed = std::find(lines.rbegin(), lines.rend(), "SelectClipRgn NULL");
        ASSERT_NE(removed, lines.rend());
        auto next = removed.base();
        // Each created region must be deleted exactly once, right after the removal and in
        // creation order.
        for (const auto& region : created) {
            ASSERT_NE(next, lines.end());
            EXPECT_EQ(*next++, "DeleteObject " + region);
        }
        std::vector<std::string> drawn;
        // Everything after the deletions is the outline. Every line must use a clear brush, and
        // the requests must equal those of the plain paint.
        for (; next != lines.end(); ++next) {
            EXPECT_TRUE(next->ends_with(" bsClear")) << *next;
            drawn.push_back(Request(*next));
        }
        EXPECT_EQ(drawn, outline);
    }
}
