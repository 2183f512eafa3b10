/*
 * Command-line front end for painting one shape control. ParseCommandLine walks the arguments,
 * matches each against a static option table and lets the option's Apply parse its text and store
 * it into the Command or its ShapeConfig. Painted scales the geometry by the requested ratio,
 * Configure pushes a configuration onto a TjvShape, and PaintTrace paints a fresh control onto a
 * RecordingCanvas and prefixes a header line listing every setting.
 */
#include "ShapeConfig.h"

#include "dockrunnershape/RecordingCanvas.h"
#include "dockrunnershape/ScaledConfiguration.h"

#include <charconv>
#include <functional>
#include <limits>

namespace shapecli {

using namespace shape;

namespace {

// Sizes and positions are kept where the control's 32-bit geometry cannot
// overflow; pens likewise, and never negative.
constexpr int64_t kCoordMax = 1'000'000;

// The whole text must be one integer within [lo, hi]; std::from_chars takes a leading minus but no
// plus sign or spaces, so "-3" passes while "+3", "12x" and "" fail.
std::optional<int64_t> ParseInt(const std::string& text, int64_t lo, int64_t hi)
{
    int64_t value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, ec] = std::from_chars(first, last, value);
    // The empty check keeps "" from passing, and end != last catches trailing characters such as
    // the "x" in "12x".
    if (text.empty() || ec != std::errc() || end != last || value < lo || value > hi)
        return std::nullopt;
    return value;
}

// A decimal ratio such as 2, 1.25 or 1.5.
std::optional<double> ParseScale(const std::string& text)
{
    double value = 0;
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(text.data(), last, value, std::chars_format::fixed);
    // The fixed format takes no exponent, so in "1e2" parsing stops at 'e' and end != last rejects
    // it; the negated range test also rejects NaN.
    if (text.empty() || ec != std::errc() || end != last || !(value >= 0.25 && value <= 16))
        return std::nullopt;
    return value;
}

template <typename Enum>
std::optional<uint8_t> ParseEnum(const std::string& text, std::optional<Enum> (*byName)(std::string_view))
{
    // A stored name wins; otherwise any number from 0 to 255 is accepted, even one past the
    // enumeration, such as 200 for a shape.
    if (auto named = byName(text))
        return static_cast<uint8_t>(*named);
    if (auto n = ParseInt(text, 0, 255))
        return static_cast<uint8_t>(*n);
    return std::nullopt;
}

std::optional<TFontStyles> ParseFontStyle(const std::string& text)
{
    TFontStyles styles = 0;
    // Each letter adds one flag, so "bb" is the same as "b" and "" means no style; any other
    // character rejects the whole value.
    for (char c : text) {
        switch (c) {
        case 'b': styles |= fsBold; break;
        case 'i': styles |= fsItalic; break;
        case 'u': styles |= fsUnderline; break;
        case 's': styles |= fsStrikeOut; break;
        default: return std::nullopt;
        }
    }
    return styles;
}

// An option's action: stores its value, or returns false when the value is bad.
using Apply = std::function<bool(Command&, const std::string&)>;

struct Option {
    const char* name;
    // Also tells ParseCommandLine whether to take the next argument as this option's value.
    const char* value; // shown in --help; nullptr for a flag
    const char* help;
    Apply apply;
};

// An option whose text `parse` turns into an optional value that `store` keeps.
template <typename Parse, typename Store>
Apply Parsed(Parse parse, Store store)
{
    // On a parse failure nothing is stored and false is returned, so ParseCommandLine reports a
    // bad value.
    return [=](Command& c, const std::string& v) {
        auto value = parse(v);
        if (value)
            store(c, *value);
        return value.has_value();
    };
}

Apply Int(int32_t ShapeConfig::*field, int64_t lo, int64_t hi)
{
    // The range check runs before the narrowing cast, so lo and hi must lie within int32 for the
    // stored value to be exact.
    return Parsed([=](const std::string& v) { return ParseInt(v, lo, hi); },
                  [=](Command& c, int64_t n) { c.config.*field = static_cast<int32_t>(n); });
}

Apply Bool(bool ShapeConfig::*field)
{
    return [=](Command& c, const std::string& v) {
        // Only the exact texts "0" and "1" are accepted; "true" or "01" are rejected.
        if (v != "0" && v != "1")
            return false;
        c.config.*field = v == "1";
        return true;
    };
}

template <typename Store>
Apply Colour(Store store)
{
    return Parsed([](const std::string& v) { return ParseColor(v); }, store);
}

std::optional<uint8_t> ParseShape(const std::string& v) { return ParseEnum<TjvShapeType>(v, &ShapeTypeFromName); }
std::optional<uint8_t> ParseFill(const std::string& v)
{
    return ParseEnum<TjvFillDirection>(v, &FillDirectionFromName);
}

constexpr int64_t kI32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kI32Max = std::numeric_limits<int32_t>::max();

const std::vector<Option>& Options()
{
    // Built once on first use; the order here is the order of the help text, and FindOption
    // returns the first matching name.
    static const std::vector<Option> options = {
        {"--trace", "FILE", "paint once and write the canvas trace to FILE (- for standard output)",
         [](Command& c, const std::string& v) { c.traceFile = v; return !v.empty(); }},
        {"--png", "FILE", "render the control to a PNG file",
         [](Command& c, const std::string& v) { c.pngFile = v; return !v.empty(); }},
        {"--gallery", "FILE", "render all 69 shapes, labelled, into one PNG file",
         [](Command& c, const std::string& v) { c.galleryFile = v; return !v.empty(); }},
        {"--background", "C|none", "colour behind the control in PNG output, none for transparent (default clWhite)",
         [](Command& c, const std::string& v) {
             // An unset background means the PNG is left transparent behind the control.
             if (v == "none") {
                 c.background.reset();
                 return true;
             }
             auto colour = ParseColor(v);
             if (colour) c.background = *colour;
             return colour.has_value();
         }},
        {"--repeat", "N", "paint the control N times (each a full paint) before writing --png or --trace (default 1)",
         Parsed([](const std::string& v) { return ParseInt(v, 1, 1000000); },
                [](Command& c, int64_t v) { c.repeat = static_cast<int32_t>(v); })},
        {"--scale", "R", "paint the control as a screen of R device pixels to one shows it, 0.25 to 16 (default 1): "
                         "its pixel measures times R, halves rounded away from zero",
         Parsed([](const std::string& v) { return ParseScale(v); }, [](Command& c, double v) { c.scale = v; })},
        {"--shape", "NAME|N", "outline, e.g. jstWaggle or 34 (default jstRectangle)",
         Parsed(&ParseShape, [](Command& c, uint8_t v) { c.config.shape = v; })},
        {"--fill", "NAME|N", "gradient direction, e.g. jgdRCModulo or 19 (default jgdUp)",
         Parsed(&ParseFill, [](Command& c, uint8_t v) { c.config.fill = v; })},
        {"--gradient", "0|1", "fill with the gradient instead of the brush (default 0)", Bool(&ShapeConfig::gradient)},
        {"--width", "N", "control width (default 65)", Int(&ShapeConfig::width, -kCoordMax, kCoordMax)},
        {"--height", "N", "control height (default 65)", Int(&ShapeConfig::height, -kCoordMax, kCoordMax)},
        {"--left", "N", "control position in its parent (default 0)", Int(&ShapeConfig::left, -kCoordMax, kCoordMax)},
        {"--top", "N", "control position in its parent (default 0)", Int(&ShapeConfig::top, -kCoordMax, kCoordMax)},
        {"--pen-color", "C", "pen colour (default clBlack)",
         Colour([](Command& c, TColor v) { c.config.pen.Color = v; })},
        {"--pen-width", "N", "pen width, 0 or more (default 1)",
         Parsed([](const std::string& v) { return ParseInt(v, 0, kCoordMax); },
                [](Command& c, int64_t v) { c.config.pen.Width = static_cast<int32_t>(v); })},
        {"--pen-style", "S", "psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame",
         Parsed(&PenStyleFromName, [](Command& c, TPenStyle v) { c.config.pen.Style = v; })},
        {"--pen-mode", "M", "pmCopy, pmXor, pmNot, pmNotCopy, ... (default pmCopy)",
         Parsed(&PenModeFromName, [](Command& c, TPenMode v) { c.config.pen.Mode = v; })},
        {"--brush-color", "C", "brush colour, the gradient's first colour (default clWhite)",
         Colour([](Command& c, TColor v) { c.config.brush.Color = v; })},
        {"--brush-style", "S", "bsSolid, bsClear, bsHorizontal, ..., bsDiagCross (default bsSolid)",
         Parsed(&BrushStyleFromName, [](Command& c, TBrushStyle v) { c.config.brush.Style = v; })},
        {"--gradient-color", "C", "the gradient's second colour (default clBlack)",
         Colour([](Command& c, TColor v) { c.config.gradientColor = v; })},
        {"--caption", "TEXT", "caption text (default empty)",
         [](Command& c, const std::string& v) { c.config.caption = v; return true; }},
        {"--caption-x", "N", "caption left when not centred (default 0)", Int(&ShapeConfig::captionX, kI32Min, kI32Max)},
        {"--caption-y", "N", "caption top when not centred (default 0)", Int(&ShapeConfig::captionY, kI32Min, kI32Max)},
        {"--caption-centered", "0|1", "centre the caption (default 1)", Bool(&ShapeConfig::captionCentered)},
        {"--caption-angle", "N", "caption angle in degrees (default 0)",
         Int(&ShapeConfig::captionAngle, kI32Min, kI32Max)},
        {"--by-user", "0|1", "hand the surface to the user hook instead of the caption (default 0)",
         Bool(&ShapeConfig::byUser)},
        {"--font-name", "NAME", "caption font (default MS Sans Serif)",
         [](Command& c, const std::string& v) { c.config.font.Name = v; return true; }},
        {"--font-height", "N", "caption font height, negative for a character height (default -11)",
         Parsed([](const std::string& v) { return ParseInt(v, kI32Min + 1, kI32Max); },
                [](Command& c, int64_t v) { c.config.font.Height = static_cast<int32_t>(v); })},
        {"--font-style", "[bius]", "caption font style letters: bold, italic, underline, strike-out",
         Parsed(&ParseFontStyle, [](Command& c, TFontStyles v) { c.config.font.Style = v; })},
        {"--font-color", "C", "caption colour (default clWindowText)",
         Colour([](Command& c, TColor v) { c.config.font.Color = v; })},
        {"--text-width", "N", "the caption's measured width, for --trace (default 0)",
         Int(&ShapeConfig::textWidth, kI32Min, kI32Max)},
        {"--text-height", "N", "the caption's measured height, for --trace (default 0)",
         Int(&ShapeConfig::textHeight, kI32Min, kI32Max)},
        {"--help", nullptr, "show this help", [](Command& c, const std::string&) { c.help = true; return true; }},
    };
    return options;
}

const Option* FindOption(const std::string& name)
{
    // Exact, case-sensitive comparison of the whole argument name, such as "--shape".
    for (const auto& option : Options())
        if (name == option.name)
            return &option;
    return nullptr;
}

std::string EnumText(uint8_t value, std::optional<std::string_view> name)
{
    // Falls back to the number when the value has no name, so out-of-range values still appear in
    // the header.
    return name ? std::string(*name) : std::to_string(value);
}

Result<Command> Rejected(const std::string& line)
{
    return Result<Command>::failure(QString::fromStdString(line));
}

} // namespace

Result<Command> ParseCommandLine(const std::vector<std::string>& args)
{
    Command command;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        // Only "--" arguments split at their first '=': "--shape=jstZ" gives name "--shape" and
        // value "jstZ", and "--caption=a=b" gives value "a=b".
        if (auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const Option* option = FindOption(name);
        if (!option)
            return Rejected("unknown option: " + name);
        // Without '=', the next argument is the value whatever it looks like, so "--caption
        // --help" sets the caption to "--help".
        if (option->value && !value) {
            if (i + 1 >= args.size())
                return Rejected("missing value for " + name);
            value = args[++i];
        }
        // A flag gets an empty value, and an '=' value given to a flag is ignored by its action.
        if (!option->apply(command, value.value_or("")))
            return Rejected("bad value for " + name + ": '" + *value + "'");
    }
    // Only --help may stand alone; every other run needs at least one output.
    if (!command.help && !command.traceFile && !command.pngFile && !command.galleryFile)
        return Rejected("nothing to do: give --trace, --png or --gallery (see --help)");
    return Result<Command>::success(command);
}

std::string HelpText()
{
    std::string text = "Usage: dockrunner-shape [options] --trace FILE | --png FILE | --gallery FILE\n"
                       "Paints one shape control and writes its canvas trace or an image.\n"
                       "Colours C are names (clGray) or hex TColor values (0x00808080, 0x8000000F).\n\n";
    for (const auto& option : Options()) {
        // Pads the option and its value to 28 columns so the help texts line up; a longer left
        // part gets a single space.
        std::string left = std::string("  ") + option.name;
        if (option.value)
            left += std::string(" ") + option.value;
        if (left.size() < 28)
            left.resize(28, ' ');
        else
            left += ' ';
        text += left + option.help + '\n';
    }
    return text;
}

ShapeConfig ScaledConfig(const ShapeConfig& config, double ratio)
{
    // Only these eight measures are scaled; colours, shape, fill, caption angle and text extents
    // pass through unchanged.
    const ScaledConfiguration own{config.left,     config.top,         config.width,    config.height,
                                  config.pen.Width, config.font.Height, config.captionX, config.captionY};
    const ScaledConfiguration scaled = own.ScaledBy(ratio);
    // Starts from a full copy so every unscaled setting is carried over.
    ShapeConfig out = config;
    out.left = scaled.left;
    out.top = scaled.top;
    out.width = scaled.width;
    out.height = scaled.height;
    out.pen.Width = scaled.penWidth;
    out.font.Height = scaled.fontHeight;
    out.captionX = scaled.captionX;
    out.captionY = scaled.captionY;
    return out;
}

ShapeConfig Command::Painted() const { return ScaledConfig(config, scale); }

void Configure(TjvShape& control, const ShapeConfig& config)
{
    // Each setter stores its value; the pen and brush are copied whole through Assign.
    control.SetBounds(config.left, config.top, config.width, config.height);
    control.SetShape(static_cast<TjvShapeType>(config.shape));
    control.SetFillDirection(static_cast<TjvFillDirection>(config.fill));
    control.SetGradient(config.gradient);
    control.SetPen(config.pen);
    control.SetBrush(config.brush);
    control.SetGradientColor(config.gradientColor);
    control.SetCaption(config.caption);
    control.SetCaptionX(config.captionX);
    control.SetCaptionY(config.captionY);
    control.SetCaptionCentered(config.captionCentered);
    control.SetCaptionAngle(config.captionAngle);
    control.SetbyUser(config.byUser);
    control.SetFont(config.font);
}

std::string TraceHeader(const ShapeConfig& c)
{
    // Enum values show as their stored names, or as numbers when they lie past the enumeration.
    const auto shapeName = EnumText(c.shape, ShapeTypeName(static_cast<TjvShapeType>(c.shape)));
    const auto fillName = EnumText(c.fill, FillDirectionName(static_cast<TjvFillDirection>(c.fill)));
    std::string h = "# shape=" + shapeName + " fill=" + fillName + " gradient=" + (c.gradient ? "1" : "0");
    h += " width=" + std::to_string(c.width) + " height=" + std::to_string(c.height);
    h += " left=" + std::to_string(c.left) + " top=" + std::to_string(c.top);
    h += " pen=" + FormatColor(c.pen.Color) + ',' + std::to_string(c.pen.Width) + ',' +
         std::string(PenStyleName(c.pen.Style)) + ',' + std::string(PenModeName(c.pen.Mode));
    h += " brush=" + FormatColor(c.brush.Color) + ',' + std::string(BrushStyleName(c.brush.Style));
    h += " gradientcolor=" + FormatColor(c.gradientColor);
    h += " caption=" + QuoteTraceText(c.caption) + " captionx=" + std::to_string(c.captionX) +
         " captiony=" + std::to_string(c.captionY) + " captioncentered=" + (c.captionCentered ? "1" : "0") +
         " captionangle=" + std::to_string(c.captionAngle) + " byuser=" + (c.byUser ? "1" : "0");
    // The font style is written as its integer flag set.
    h += " font=" + QuoteTraceText(c.font.Name) + ',' + std::to_string(c.font.Height) + ',' +
         std::to_string(c.font.Style) + ',' + FormatColor(c.font.Color);
    h += " text=" + std::to_string(c.textWidth) + 'x' + std::to_string(c.textHeight);
    return h;
}

std::string PaintTrace(const ShapeConfig& config)
{
    // A fresh control per trace, so earlier paints leave no state behind.
    TjvShape control;
    Configure(control, config);
    RecordingCanvas canvas;
    // As the --text-width and --text-height help says, the caption's measured size for the trace
    // comes from these two settings.
    canvas.SetTextExtent(config.textWidth, config.textHeight);
    control.PaintOn(canvas);
    // One header line, a newline, then the recorded canvas calls.
    return TraceHeader(config) + '\n' + canvas.Text();
}

} // namespace shapecli
