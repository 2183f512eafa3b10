#include "ShapeImages.h"

#include "PaintShape.h"
#include "QtColor.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace shapecli {

using namespace shape;

namespace {

QFont LabelFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

std::string CheckSize(int64_t width, int64_t height)
{
    if (width <= 0 || height <= 0)
        return "the image would have no pixels (" + std::to_string(width) + " x " + std::to_string(height) + ")";
    if (width * height > kMaxImagePixels)
        return "the image would be too large (" + std::to_string(width) + " x " + std::to_string(height) + ")";
    return {};
}

QImage Canvas(QSize size, std::optional<TColor> background)
{
    QImage image(size, background ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull())
        image.fill(background ? qtshape::ToQColor(*background) : QColor(Qt::transparent));
    return image;
}

// Paints one control with its top-left at the painter's origin.
void PaintControl(QPainter& painter, const ShapeConfig& config)
{
    TjvShape control;
    Configure(control, config);
    qtshape::paintShape(control, painter);
}

} // namespace

Rendered RenderControl(const ShapeConfig& config, std::optional<TColor> background)
{
    if (auto error = CheckSize(config.width, config.height); !error.empty())
        return {{}, error};
    QImage image = Canvas(QSize(config.width, config.height), background);
    if (image.isNull())
        return {{}, "out of memory for the image"};
    QPainter painter(&image);
    PaintControl(painter, config);
    painter.end();
    return {image, {}};
}

QSize GalleryLayout::Size() const
{
    const int rows = (kShapeTypeCount + kColumns - 1) / kColumns;
    return QSize(kColumns * CellWidth(), rows * CellHeight());
}

QPoint GalleryLayout::ControlAt(int index) const
{
    return QPoint((index % kColumns) * CellWidth() + kMargin, (index / kColumns) * CellHeight() + kMargin);
}

GalleryLayout LayOutGallery(const ShapeConfig& config)
{
    return GalleryLayout{config.width, config.height, QFontMetrics(LabelFont()).height() + 2};
}

Rendered RenderGallery(const ShapeConfig& config, std::optional<TColor> background)
{
    if (auto error = CheckSize(config.width, config.height); !error.empty())
        return {{}, error};
    const GalleryLayout layout = LayOutGallery(config);
    const int64_t rows = (kShapeTypeCount + GalleryLayout::kColumns - 1) / GalleryLayout::kColumns;
    if (auto error = CheckSize(int64_t(GalleryLayout::kColumns) * layout.CellWidth(), rows * layout.CellHeight());
        !error.empty())
        return {{}, error};
    QImage image = Canvas(layout.Size(), background);
    if (image.isNull())
        return {{}, "out of memory for the image"};
    QPainter painter(&image);
    const bool dark = background && qGray(qtshape::ToQColor(*background).rgb()) < 128;
    const QColor ink = dark ? Qt::white : Qt::black;
    for (int i = 0; i < kShapeTypeCount; ++i) {
        ShapeConfig cell = config;
        cell.shape = static_cast<uint8_t>(i);
        const QPoint at = layout.ControlAt(i);
        cell.left = at.x();
        cell.top = at.y();
        painter.save();
        painter.translate(at);
        PaintControl(painter, cell);
        painter.restore();

        const std::string_view stored = ShapeTypeName(static_cast<TjvShapeType>(i)).value_or("?");
        const QString name = QString::fromLatin1(stored.data(), static_cast<qsizetype>(stored.size()));
        const QRect label(at.x() - GalleryLayout::kMargin + 1, at.y() + config.height + 2, layout.CellWidth() - 2,
                          layout.labelHeight);
        painter.setFont(LabelFont());
        painter.setPen(ink);
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop,
                         QFontMetrics(LabelFont()).elidedText(name, Qt::ElideRight, label.width()));
    }
    painter.end();
    return {image, {}};
}

} // namespace shapecli
