#pragma once

#include "raster/PixelTarget.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>

namespace qtshape {

// The pixels a QPainter paints, for the rasteriser to write: the image the
// painter's engine paints on (an image, or a widget's backing store) when it
// is 32-bit and reached through a whole-pixel translation, else a transparent
// layer of the control's size that Flush() draws through the painter (a
// pixmap, a printer, a scaled painter). Device coordinates are the parent's,
// the control at `position`, so that hatches and regions line up with the parent.
//
// On the layer, pen modes that read the device see transparent black: such a
// painter does not show its pixels.
class PainterTarget {
public:
    PainterTarget(QPainter& painter, QPoint position, QSize size);
    PainterTarget(const PainterTarget&) = delete;
    PainterTarget& operator=(const PainterTarget&) = delete;

    const raster::PixelTarget& Pixels() const { return m_pixels; }
    bool IsLayer() const { return !m_layer.isNull(); }
    // Puts what the layer holds under the painter and empties the layer; nothing when direct.
    void Flush();

private:
    QPainter& m_painter;
    QImage m_layer;
    bool m_layerDirty = false;
    raster::PixelTarget m_pixels;
};

} // namespace qtshape
