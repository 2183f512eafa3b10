/*
 * Exercises the shape command line. ParseCommandLine turns argument strings into a Result that
 * holds either a Command or a one-line error. TraceHeader writes a "#" line naming the
 * configuration, and PaintTrace returns that header, a newline and the paint's requests.
 * Command::Painted returns the configuration actually drawn under --scale, and HelpText must list
 * every option.
 */
#include "dockrunner-shape/ShapeConfig.h"

#include <gtest/gtest.h>

using namespace shapecli;

namespace {

// Copies the literal arguments into strings, the form ParseCommandLine takes.
Result<Command> Parse(std::initializer_list<const char*> args)
{
    std::vector<std::string> v;
    for (const char* a : args)
        v.emplace_back(a);
    return ParseCommandLine(v);
}

} // namespace

// Numbers must use up the whole token, so '12px' fails. Shapes above 255 and unknown names are
// refused. --repeat and --scale of 0 are refused, and so is a scale of 17, or one written with a
// comma. Parsing also fails when none of --trace, --png or --gallery is given.
TEST(ShapeCli, RejectsBadOptionsWithALineNamingThem)
{
    struct Case {
        const char* name;
        std::vector<const char*> args;
        const char* error;
    } cases[] = {
        {"unknown option", {"--trace", "-", "--colour", "red"}, "unknown option: --colour"},
        {"missing value", {"--trace", "-", "--width"}, "missing value for --width"},
        {"not a number", {"--trace", "-", "--width", "wide"}, "bad value for --width: 'wide'"},
        {"trailing junk", {"--trace", "-", "--height", "12px"}, "bad value for --height: '12px'"},
        {"shape past a byte", {"--trace", "-", "--shape", "256"}, "bad value for --shape: '256'"},
        {"misspelt shape", {"--trace", "-", "--shape", "jstFlower"}, "bad value for --shape: 'jstFlower'"},
        {"negative pen", {"--trace", "-", "--pen-width", "-1"}, "bad value for --pen-width: '-1'"},
        {"bad colour", {"--trace", "-", "--pen-color", "grey"}, "bad value for --pen-color: 'grey'"},
        {"bad boolean", {"--trace", "-", "--gradient", "yes"}, "bad value for --gradient: 'yes'"},
        {"bad font style", {"--trace", "-", "--font-style", "bx"}, "bad value for --font-style: 'bx'"},
        {"bad pen style", {"--trace", "-", "--pen-style", "solid"}, "bad value for --pen-style: 'solid'"},
        {"no repeat", {"--trace", "-", "--repeat", "0"}, "bad value for --repeat: '0'"},
        {"no scale", {"--trace", "-", "--scale", "0"}, "bad value for --scale: '0'"},
        {"negative scale", {"--trace", "-", "--scale", "-2"}, "bad value for --scale: '-2'"},
        {"scale with a comma", {"--trace", "-", "--scale", "1,5"}, "bad value for --scale: '1,5'"},
        {"scale past 16", {"--trace", "-", "--scale", "17"}, "bad value for --scale: '17'"},
        {"nothing to do", {"--shape", "jstWaggle"}, "nothing to do: give --trace, --png or --gallery (see --help)"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args(c.args.begin(), c.args.end());
        // Every case must fail, and the error text must match word for word.
        const auto result = ParseCommandLine(args);
        EXPECT_TRUE(result.failed()) << c.name;
        EXPECT_EQ(result.error().toStdString(), c.error) << c.name;
    }
}

TEST(ShapeCli, AcceptsNamesNumbersAndValuesBeyondTheEnumerations)
{
    // Covers a shape given by number, an option written as --fill=value, a colour in hex, a colour
    // by name, the font style letters b, i, u and s, and an empty caption.
    const auto r = Parse({"--shape", "200", "--fill=jgdRCModulo", "--pen-color", "0x8000000F", "--brush-color",
                          "clBlack", "--font-style", "bius", "--caption", "", "--trace", "out.trace"});
    ASSERT_TRUE(r.succeeded()) << r.error().toStdString();
    const auto& c = r.value().config;
    EXPECT_EQ(c.shape, 200);
    EXPECT_EQ(c.fill, shape::jgdRCModulo);
    // The hex value 0x8000000F is read as the same colour as clBtnFace.
    EXPECT_EQ(c.pen.Color, shape::clBtnFace);
    EXPECT_EQ(c.brush.Color, shape::clBlack);
    EXPECT_EQ(c.font.Style, shape::fsBold | shape::fsItalic | shape::fsUnderline | shape::fsStrikeOut);
    EXPECT_EQ(r.value().traceFile, "out.trace");
    // rfind with a start of 0 checks only the prefix. A shape number with no name is written as
    // the number itself.
    EXPECT_EQ(TraceHeader(c).rfind("# shape=200 fill=jgdRCModulo ", 0), 0u);
}

TEST(ShapeCli, HeaderNamesTheLaunchersConfiguration)
{
    const auto r = Parse({"--shape", "jstWaggle", "--fill", "jgdRCModulo", "--gradient", "1", "--width", "525",
                          "--height", "625", "--pen-color", "clGray", "--pen-width", "4", "--brush-color", "clBlack",
                          "--brush-style", "bsDiagCross", "--gradient-color", "clGray", "--by-user", "1", "--trace",
                          "-"});
    ASSERT_TRUE(r.succeeded()) << r.error().toStdString();
    const std::string header = TraceHeader(r.value().config);
    // Header order: shape, fill, gradient, size, position, pen as colour,width,style,mode, brush
    // as colour,style, then the gradient colour. Left, top, pen style and pen mode take their
    // defaults.
    EXPECT_EQ(header.rfind("# shape=jstWaggle fill=jgdRCModulo gradient=1 width=525 height=625 left=0 top=0 "
                           "pen=0x00808080,4,psSolid,pmCopy brush=0x00000000,bsDiagCross gradientcolor=0x00808080",
                           0),
              0u)
        << header;
    const std::string trace = PaintTrace(r.value().config);
    // The trace has to begin with the header followed by its newline.
    EXPECT_EQ(trace.substr(0, header.size() + 1), header + "\n");
    // With a gradient, this shape's first clip region is a 16-point polygon named r1.
    EXPECT_NE(trace.find("\nCreatePolygonRgn r1 WINDING 16 2 2 132 79 "), std::string::npos);
    EXPECT_EQ(trace.back(), '\n');
}

// --scale paints the control that has every pixel measure scaled, and the
// trace's header names that control (a replay reads its size from there).
TEST(ShapeCli, ScaleTracesTheScaledControl)
{
    const auto scaled = Parse({"--shape", "jstEllipse", "--width", "41", "--height", "30", "--left", "3", "--pen-width",
                               "3", "--caption", "x", "--font-height", "-11", "--scale", "1.5", "--trace", "-"});
    const auto direct = Parse({"--shape", "jstEllipse", "--width", "62", "--height", "45", "--left", "5", "--pen-width",
                               "5", "--caption", "x", "--font-height", "-17", "--trace", "-"});
    ASSERT_TRUE(scaled.succeeded()) << scaled.error().toStdString();
    ASSERT_TRUE(direct.succeeded()) << direct.error().toStdString();
    // config keeps the unscaled width. Painted() scales by 1.5: 41 becomes 62 (61.5 rounded), 30
    // becomes 45, 3 becomes 5 (4.5 rounded) and -11 becomes -17.
    EXPECT_EQ(scaled.value().config.width, 41);
    EXPECT_EQ(PaintTrace(scaled.value().Painted()), PaintTrace(direct.value().config));
    EXPECT_NE(PaintTrace(scaled.value().Painted()).find(" width=62 height=45 left=5 "), std::string::npos);
}

// The defaults paint a 65 by 65 rectangle, then an empty caption at 32,32 on a 65 by 65 caption
// bitmap, drawn transparent at 0,0.
TEST(ShapeCli, DefaultsAreTheControlsInitialValues)
{
    const auto r = Parse({"--trace", "-"});
    ASSERT_TRUE(r.succeeded()) << r.error().toStdString();
    EXPECT_EQ(PaintTrace(r.value().config),
              TraceHeader(r.value().config) + "\n"
              "Rectangle 0 0 65 65 | pen 0x00000000 1 psSolid pmCopy | brush 0x00FFFFFF bsSolid\n"
              "CaptionBitmap 65 65\n"
              "TextOut 32 32 \"\" | font \"MS Sans Serif\" 11 400 0 0 0 0 0 0x80000008\n"
              "DrawTransparent 0 0 0x00FFFFFF\n");
}

TEST(ShapeCli, HelpListsEveryOption)
{
    const std::string help = HelpText();
    // The text around each name, two spaces before and one after, keeps a name like --caption from
    // matching inside --caption-x.
    for (const char* option : {"--shape", "--fill", "--gradient", "--width", "--height", "--left", "--top",
                               "--pen-color", "--pen-width", "--pen-style", "--pen-mode", "--brush-color",
                               "--brush-style", "--gradient-color", "--scale", "--caption", "--caption-x", "--caption-y",
                               "--caption-centered", "--caption-angle", "--by-user", "--font-name", "--font-height",
                               "--font-style", "--font-color", "--text-width", "--text-height", "--trace", "--repeat"})
        EXPECT_NE(help.find(std::string("  ") + option + ' '), std::string::npos) << option;
}
