#pragma once

#include "dockrunnershape/TjvShape.h"
#include "result/Result.h"

#include <optional>
#include <string>
#include <vector>

namespace shapecli {

// One control's settings as given on the command line; every field starts
// at the control's own initial value.
struct ShapeConfig {
    uint8_t shape = shape::jstRectangle; // any byte: values past the last shape draw none
    uint8_t fill = shape::jgdUp;         // any byte: values past the last direction draw none
    bool gradient = false;
    int32_t width = 65;
    int32_t height = 65;
    int32_t left = 0;
    int32_t top = 0;
    shape::PenState pen;
    shape::BrushState brush;
    shape::TColor gradientColor = shape::clBlack;
    std::string caption;
    int32_t captionX = 0;
    int32_t captionY = 0;
    bool captionCentered = true;
    int32_t captionAngle = 0;
    bool byUser = false;
    shape::FontState font;
    int32_t textWidth = 0;
    int32_t textHeight = 0;
};

// What the command line asks for.
struct Command {
    ShapeConfig config;
    std::optional<std::string> traceFile; // "-" is standard output
    std::optional<std::string> pngFile;
    std::optional<std::string> galleryFile;
    std::optional<shape::TColor> background = shape::clWhite; // none: transparent
    int32_t repeat = 1; // full paints before the output is written, for timing from outside
    double scale = 1.0; // device pixels to one of the control's pixels
    bool help = false;

    // The configuration painted: `config` at `scale` (see ScaledConfig).
    ShapeConfig Painted() const;
};

// The command, or one line naming the bad option or value.
Result<Command> ParseCommandLine(const std::vector<std::string>& args);
std::string HelpText();

// The same control at `ratio` device pixels to one of its own: position,
// size, pen width, font height and caption position scaled as
// shape::ScaledConfiguration says. The measured text extents are left as
// given: they are what the scaled font measures.
ShapeConfig ScaledConfig(const ShapeConfig& config, double ratio);

// Applies the settings to a control through its published setters.
void Configure(shape::TjvShape& control, const ShapeConfig& config);
// The first line of a trace: a comment naming the configuration.
std::string TraceHeader(const ShapeConfig& config);
// The whole trace of one paint, header first, LF line ends.
std::string PaintTrace(const ShapeConfig& config);

} // namespace shapecli
