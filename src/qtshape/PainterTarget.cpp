#include "PainterTarget.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QTransform>

#include <cmath>

namespace qtshape {

namespace {

bool Is32Bit(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
           || format == QImage::Format_ARGB32_Premultiplied;
}

// The painter's image and the whole-pixel shift from painter to image
// coordinates, when it has both. A widget's painter paints on the backing
// store's image (its engine's device) through a shift to the widget's place.
QImage* DirectImage(QPainter& painter, QPoint& shift)
{
    QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : painter.device();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QTransform t = painter.deviceTransform();
    if (!Is32Bit(image->format()) || t.type() > QTransform::TxTranslate || image->devicePixelRatio() != 1.0)
        return nullptr;
    if (t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy()))
        return nullptr;
    shift = QPoint(int(t.dx()), int(t.dy()));
    return image;
}

} // namespace

PainterTarget::PainterTarget(QPainter& painter, QPoint position, QSize size) : m_painter(painter)
{
    QPoint shift;
    if (QImage* image = DirectImage(painter, shift)) {
        // Image pixel (0, 0) is the parent's pixel position - shift. A
        // widget may own only part of the image (the system clip): nothing
        // outside that part is touched.
        QRect part = image->rect();
        if (const QRegion system = painter.paintEngine()->systemClip(); !system.isEmpty())
            part &= system.boundingRect();
        const ptrdiff_t stride = image->bytesPerLine() / 4;
        uint32_t* first = reinterpret_cast<uint32_t*>(image->bits()) + ptrdiff_t(part.top()) * stride + part.left();
        m_pixels = raster::PixelTarget{first, part.width(), part.height(), stride,
                                       {position.x() - shift.x() + part.left(), position.y() - shift.y() + part.top()}};
        return;
    }
    m_layer = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    m_layer.fill(Qt::transparent);
    m_pixels = raster::PixelTarget{reinterpret_cast<uint32_t*>(m_layer.bits()), m_layer.width(), m_layer.height(),
                                   m_layer.bytesPerLine() / 4, {position.x(), position.y()}};
    m_layerDirty = true;
}

void PainterTarget::Flush()
{
    if (!IsLayer() || !m_layerDirty)
        return;
    m_painter.drawImage(QPoint(0, 0), m_layer);
    m_layer.fill(Qt::transparent);
}

} // namespace qtshape
