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

// The painter's image and the whole-pixel shift from painter to image coordinates, when it has both.
QImage* DirectImage(QPainter& painter, QPoint& shift)
{
    QPaintDevice* device = painter.device();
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
        // Image pixel (0, 0) is the parent's pixel position - shift.
        m_pixels = raster::PixelTarget{reinterpret_cast<uint32_t*>(image->bits()), image->width(), image->height(),
                                       image->bytesPerLine() / 4, {position.x() - shift.x(), position.y() - shift.y()}};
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
