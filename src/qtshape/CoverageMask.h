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

// The non-transparent pixels of an ARGB mask as a region, the mask's (0, 0)
// placed at `topLeft`.
QRegion RegionFromMask(const QImage& mask, QPoint topLeft);

} // namespace qtshape
