#pragma once

#include "PropertySetting.h"

#include <array>

namespace content {

// The shape control on the "Main" page, `jvShape1`, as the window's layout
// sets it: a waggle filled with a grey gradient in the RC-modulo bands under
// a black diagonal-cross hatch, a wide grey outline, no caption. The font is
// the caption's (a character height of 11 pixels is stored as -11).
inline constexpr std::array<PropertySetting, 18> MainShapeSettings{{
    {"Shape", "jstWaggle"},
    {"Gradient", "true"},
    {"FillDirection", "jgdRCModulo"},
    {"GradientColor", "clGray"},
    {"BrushColor", "clBlack"},
    {"BrushStyle", "bsDiagCross"},
    {"PenColor", "clGray"},
    {"PenWidth", "4"},
    {"Caption", ""},
    {"CaptionX", "0"},
    {"CaptionY", "0"},
    {"CaptionCentered", "true"},
    {"CaptionAngle", "0"},
    {"byUser", "true"},
    {"FontName", "Arial Black"},
    {"FontHeight", "-11"},
    {"FontStyle", "fsUnderline"},
    {"FontColor", "clWindowText"},
}};

} // namespace content
