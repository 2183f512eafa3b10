#pragma once

#include "dockrunnershape/Color.h"

#include <QColor>

namespace qtshape {

/// The colour a device shows for a control colour: system colours resolve
/// through the same fixed table the gradient uses.
inline QColor ToQColor(shape::TColor color)
{
    const shape::TColor rgb = shape::ColorToRGB(color);
    return QColor(shape::GetRValue(rgb), shape::GetGValue(rgb), shape::GetBValue(rgb));
}

/// The plain control colour of a QColor; alpha is dropped.
inline shape::TColor FromQColor(const QColor& color)
{
    return shape::RGB(static_cast<uint8_t>(color.red()), static_cast<uint8_t>(color.green()),
                      static_cast<uint8_t>(color.blue()));
}

} // namespace qtshape
