/*
 * Builds one control's shape settings, paints them into a request trace with PaintTrace and
 * compares the result line by line with a stored trace, leaving out lines that start with '#' on
 * both sides. Before that comparison it checks a handful of lines on their own: the clip region is
 * created and selected, 256 gradient bands follow, and the clip is released before the outline
 * polygon is drawn over them.
 */
#include "dockrunner-shape/ShapeConfig.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The control on the launcher's "Main" page.
shapecli::ShapeConfig LauncherShape()
{
    shapecli::ShapeConfig c;
    c.shape = shape::jstWaggle;
    c.fill = shape::jgdRCModulo;
    c.gradient = true;
    c.width = 525;
    c.height = 625;
    c.pen = {shape::clGray, 4, shape::psSolid, shape::pmCopy};
    c.brush = {shape::clBlack, shape::bsDiagCross};
    c.gradientColor = shape::clGray;
    c.byUser = true;
    return c;
}

// Lines without comments: traces are compared comments aside.
std::vector<std::string> RequestLines(std::istream& in)
{
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with("#"))
            out.push_back(line);
    return out;
}

} // namespace

TEST(LauncherWaggle, PaintsTheStoredTrace)
{
    std::istringstream painted(shapecli::PaintTrace(LauncherShape()));
    const auto lines = RequestLines(painted);

    // The lines that the stored trace stands on, checked on their own.
    ASSERT_EQ(lines.size(), 261u);
    EXPECT_EQ(lines[0], "CreatePolygonRgn r1 WINDING 16 2 2 132 79 263 2 393 79 523 2 458 157 523 313 458 468 523 "
                        "623 393 546 263 623 132 546 2 623 67 468 2 313 67 157");
    EXPECT_EQ(lines[1], "SelectClipRgn r1");
    const size_t band0 = 2;
    EXPECT_EQ(lines[band0], "RoundRect 0 0 525 624 0 0 | pen 0x00808080 4 psClear pmCopy | brush 0x00000000 bsSolid");
    EXPECT_EQ(lines[band0 + 1],
              "RoundRect 1 1 523 622 130 155 | pen 0x00808080 4 psClear pmCopy | brush 0x00010101 bsSolid");
    EXPECT_EQ(lines[band0 + 10], "Ellipse 10 12 514 611 | pen 0x00808080 4 psClear pmCopy | brush 0x00050505 bsSolid");
    EXPECT_EQ(lines[band0 + 255],
              "Ellipse 262 312 262 311 | pen 0x00808080 4 psClear pmCopy | brush 0x00808080 bsSolid");
    EXPECT_EQ(lines[258], "SelectClipRgn NULL");
    EXPECT_EQ(lines[259], "DeleteObject r1");
    // The outline over the gradient: solid pen in pmCopy, clear brush.
    EXPECT_EQ(lines[260], "Polygon 16 2 2 132 79 263 2 393 79 523 2 458 157 523 313 458 468 523 623 393 546 263 623 "
                          "132 546 2 623 67 468 2 313 67 157 | pen 0x00808080 4 psSolid pmCopy | brush 0x00808080 "
                          "bsClear");

    // The stored trace is read from the directory named by the build's golden-directory macro.
    std::ifstream stored(DOCKRUNNER_GOLDEN_DIR "/launcher-waggle.trace");
    ASSERT_TRUE(stored) << "cannot read the stored trace";
    const auto expected = RequestLines(stored);
    // Equal counts come first, so the loop below can index both vectors.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i], expected[i]) << "line " << i;
}
