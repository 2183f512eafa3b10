#pragma once

#include "FrameExpr.h"

#include <cstdint>

namespace shape {

enum class PartKind : uint8_t { Ellipse, Rectangle };

// One ellipse or rectangle of a compound shape: drawn over its box and, for
// the gradient, made a region of the same kind over the box.
struct BoxPart {
    PartKind kind = PartKind::Ellipse;
    Rect box;
};

// A part as the outline tables write it.
struct FramePart {
    PartKind kind;
    FrameBox box;

    constexpr BoxPart Of(const ShapeFrame& f) const { return {kind, box.Of(f)}; }
};

} // namespace shape
