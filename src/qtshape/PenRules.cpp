#include "PenRules.h"

#include <array>

namespace qtshape {

using namespace shape;

namespace {

constexpr int kModes = 16;
using Mode = QPainter::CompositionMode;

// Indexed by TPenMode: the sixteen binary raster operations of a pen.
constexpr std::array<ModeRule, kModes> kModeRules = {{
    {ModeKind::Copy, QPainter::CompositionMode_SourceOver},                       // pmBlack
    {ModeKind::Copy, QPainter::CompositionMode_SourceOver},                       // pmWhite
    {ModeKind::Nothing, QPainter::CompositionMode_Destination},                   // pmNop
    {ModeKind::RasterOp, QPainter::RasterOp_NotDestination},                      // pmNot
    {ModeKind::Copy, QPainter::CompositionMode_SourceOver},                       // pmCopy
    {ModeKind::Copy, QPainter::CompositionMode_SourceOver},                       // pmNotCopy
    {ModeKind::RasterOp, QPainter::RasterOp_SourceOrNotDestination},              // pmMergePenNot
    {ModeKind::RasterOp, QPainter::RasterOp_SourceAndNotDestination},             // pmMaskPenNot
    {ModeKind::RasterOp, QPainter::RasterOp_NotSourceOrDestination},              // pmMergeNotPen
    {ModeKind::RasterOp, QPainter::RasterOp_NotSourceAndDestination},             // pmMaskNotPen
    {ModeKind::RasterOp, QPainter::RasterOp_SourceOrDestination},                 // pmMerge
    {ModeKind::RasterOp, QPainter::RasterOp_NotSourceAndNotDestination},          // pmNotMerge
    {ModeKind::RasterOp, QPainter::RasterOp_SourceAndDestination},                // pmMask
    {ModeKind::RasterOp, QPainter::RasterOp_NotSourceOrNotDestination},           // pmNotMask
    {ModeKind::RasterOp, QPainter::RasterOp_SourceXorDestination},                // pmXor
    {ModeKind::RasterOp, QPainter::RasterOp_NotSourceXorDestination},             // pmNotXor
}};

// The dash lengths of the one-pixel styled pens, in pixels, on then off.
QList<qreal> DashPattern(TPenStyle style)
{
    switch (style) {
    case psDash: return {18, 6};
    case psDot: return {3, 3};
    case psDashDot: return {9, 6, 3, 6};
    case psDashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
    }
}

} // namespace

std::optional<Stroke> StrokeFor(const PenState& pen, const QColor& color)
{
    if (pen.Style == psClear)
        return std::nullopt;
    if (pen.Width <= 1) {
        QPen q(color, 0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
        q.setCosmetic(true);
        if (const auto dashes = DashPattern(pen.Style); !dashes.isEmpty())
            q.setDashPattern(dashes);
        // A one-pixel line lands on the pixel whose square holds the point.
        return Stroke{q, QPointF(0.5, 0.5)};
    }
    QPen q(color, pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Odd widths are centred on the pixel's centre, even widths on its top-left corner.
    const double shift = pen.Width % 2 ? 0.5 : 0.0;
    return Stroke{q, QPointF(shift, shift)};
}

ModeRule RuleFor(TPenMode mode)
{
    return mode < kModes ? kModeRules[mode] : ModeRule{ModeKind::Copy, QPainter::CompositionMode_SourceOver};
}

QColor CopyColor(TPenMode mode, const QColor& color)
{
    switch (mode) {
    case pmBlack: return QColor(0, 0, 0);
    case pmWhite: return QColor(255, 255, 255);
    case pmNotCopy: return QColor(255 - color.red(), 255 - color.green(), 255 - color.blue());
    default: return color;
    }
}

} // namespace qtshape
