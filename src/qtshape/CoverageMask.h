#pragma once

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <functional>

namespace qtshape {

// The pixels that `paint` touches inside `area`, found by letting it draw on
// an empty mask with the painter's coordinates those of `area`'s owner. Regions
// and the raster-op path use this so that they cover exactly what the same
// drawing covers on the device.
QRegion Coverage(const QRect& area, const std::function<void(QPainter&)>& paint);

// The pixels of a mask with any alpha as a region, the mask's (0, 0) placed
// at `topLeft`.
QRegion RegionFromMask(const QImage& mask, QPoint topLeft);

} // namespace qtshape
