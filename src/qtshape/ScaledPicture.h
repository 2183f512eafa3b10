#pragma once

#include <QImage>

namespace shape {
class TjvShape;
} // namespace shape

namespace qtshape {

// The picture of `control` on a screen of `ratio` device pixels to a logical
// one: what the same control paints at `ratio` times its size (see
// ScaledConfiguration), one image pixel to a device pixel, transparent where
// the shape leaves its parent alone. Its device pixel ratio is `ratio`, so a
// painter draws it at the control's own size. The control's host hears of
// nothing: what it asked to be painted has not changed.
QImage scaledPicture(shape::TjvShape& control, qreal ratio);

} // namespace qtshape
