#pragma once

#include "CanvasTypes.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include <optional>

namespace qtshape {

// How an outline is stroked: the Qt pen and the shift of the path that puts
// the stroke on the pixels a GDI pen of the same width covers. A pen of width
// w centred on pixel X covers X - w/2 .. X + (w-1)/2; widths 0 and 1 are one
// pixel. Wider pens are solid with round joins and caps, whatever their style.
struct Stroke {
    QPen pen;
    QPointF offset;
};

// None for psClear: no outline at all.
std::optional<Stroke> StrokeFor(const shape::PenState& pen, const QColor& color);

// What a pen mode does to a figure's pixels (outline and interior alike;
// FillRect and the caption ignore it).
enum class ModeKind : uint8_t {
    Nothing,   // pmNop: the device keeps its pixels
    Copy,      // the result ignores the device: painted as a plain colour
    RasterOp,  // the result depends on the device's pixel
};

struct ModeRule {
    ModeKind kind = ModeKind::Copy;
    QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
};

ModeRule RuleFor(shape::TPenMode mode);

// The colour a copy-like mode paints for a pen or brush colour.
QColor CopyColor(shape::TPenMode mode, const QColor& color);

} // namespace qtshape
