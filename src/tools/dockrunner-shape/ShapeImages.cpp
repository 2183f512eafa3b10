/*
 * Renders shape controls into Qt images: one control on a canvas of its own size, or a grid of
 * every shape type with a name under each. Both paths check the pixel count first. They then make
 * a canvas filled with the background, opaque RGB32 when a colour is given and transparent
 * premultiplied ARGB when not. Each control is a fresh TjvShape, configured and painted through
 * qtshape::paintShape. The gallery places controls by GalleryLayout, scales each configuration and
 * draws the labels under the same scale.
 */
#include "ShapeImages.h"

#include "dockrunnershape/PaintShape.h"
#include "dockrunnershape/QtColor.h"
#include "dockrunnershape/ScaledConfiguration.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace shapecli {

using namespace shape;

namespace {

QFont LabelFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

// The product is taken in 64 bits, so 70000 x 70000 is rejected as too large rather than
// overflowing; zero or negative sides fail before it.
Result<void> CheckSize(int64_t width, int64_t height)
{
    const QString size = QStringLiteral("(%1 x %2)").arg(width).arg(height);
    if (width <= 0 || height <= 0)
        return Result<void>::failure(QStringLiteral("the image would have no pixels ") + size);
    if (width * height > kMaxImagePixels)
        return Result<void>::failure(QStringLiteral("the image would be too large ") + size);
    return Result<void>::success();
}

// A fresh image over `background`, or why there is none.
Rendered Canvas(int64_t width, int64_t height, std::optional<TColor> background)
{
    if (const Result<void> size = CheckSize(width, height); size.failed())
        return Rendered::failure(size.error());
    // Casting to int is in range here: both sides are positive and their product is at most
    // kMaxImagePixels.
    QImage image(QSize(int(width), int(height)),
                 background ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // A null image is how QImage reports a failed allocation.
    if (image.isNull())
        return Rendered::failure(QStringLiteral("out of memory for the image"));
    image.fill(background ? qtshape::ToQColor(*background) : QColor(Qt::transparent));
    return Rendered::success(std::move(image));
}

// Paints one control with its top-left at the painter's origin.
void PaintControl(QPainter& painter, const ShapeConfig& config)
{
    // A new control for every paint, so no state from an earlier paint or gallery cell carries
    // over.
    TjvShape control;
    Configure(control, config);
    qtshape::paintShape(control, painter);
}

} // namespace

Rendered RenderControl(const ShapeConfig& config, std::optional<TColor> background)
{
    Rendered canvas = Canvas(config.width, config.height, background);
    if (canvas.failed())
        return canvas;
    QImage image = std::move(canvas).value();
    QPainter painter(&image);
    PaintControl(painter, config);
    painter.end();
    return Rendered::success(std::move(image));
}

QSize GalleryLayout::Size() const
{
    // Rows round up, so a partly filled last row still counts: 23 types over 10 columns give 3
    // rows.
    const int rows = (kShapeTypeCount + kColumns - 1) / kColumns;
    return QSize(kColumns * CellWidth(), rows * CellHeight());
}

QPoint GalleryLayout::ControlAt(int index) const
{
    // Index 12 sits in column 2 of row 1, at (2 * CellWidth + 8, CellHeight + 8).
    return QPoint((index % kColumns) * CellWidth() + kMargin, (index / kColumns) * CellHeight() + kMargin);
}

GalleryLayout LayOutGallery(const ShapeConfig& config)
{
    // The label row is one line of the label font plus a 2-pixel gap.
    return GalleryLayout{config.width, config.height, QFontMetrics(LabelFont()).height() + 2};
}

Rendered RenderGallery(const ShapeConfig& config, std::optional<TColor> background, double scale)
{
    if (const Result<void> size = CheckSize(config.width, config.height); size.failed())
        return Rendered::failure(size.error());
    const GalleryLayout layout = LayOutGallery(config);
    const int64_t rows = (kShapeTypeCount + GalleryLayout::kColumns - 1) / GalleryLayout::kColumns;
    const auto scaled = [scale](int64_t pixels) { return std::llround(static_cast<double>(pixels) * scale); };
    // The whole scaled gallery is checked in 64 bits with llround before it passes through int
    // sizes, so an oversized scale fails here with its size named.
    if (const Result<void> size = CheckSize(scaled(int64_t(GalleryLayout::kColumns) * layout.CellWidth()),
                                            scaled(rows * layout.CellHeight()));
        size.failed())
        return Rendered::failure(size.error());
    Rendered canvas = Canvas(ScaledConfiguration::Scaled(layout.Size().width(), scale),
                             ScaledConfiguration::Scaled(layout.Size().height(), scale), background);
    if (canvas.failed())
        return canvas;
    QImage image = std::move(canvas).value();
    QPainter painter(&image);
    // Dark grounds (gray below 128) get white labels; with no background the labels are black.
    const bool dark = background && qGray(qtshape::ToQColor(*background).rgb()) < 128;
    const QColor ink = dark ? Qt::white : Qt::black;
    for (int i = 0; i < kShapeTypeCount; ++i) {
        ShapeConfig cell = config;
        cell.shape = static_cast<uint8_t>(i);
        const QPoint at = layout.ControlAt(i);
        // Left and Top are set in unscaled gallery units and then scaled together with the rest,
        // so the translation lands on the scaled cell.
        cell.left = at.x();
        cell.top = at.y();
        cell = ScaledConfig(cell, scale);
        painter.save();
        painter.translate(cell.left, cell.top);
        PaintControl(painter, cell);
        painter.restore();

        const std::string_view stored = ShapeTypeName(static_cast<TjvShapeType>(i)).value_or("?");
        const QString name = QString::fromLatin1(stored.data(), static_cast<qsizetype>(stored.size()));
        // Label boxes are in unscaled units, since the painter is scaled just below: from the
        // cell's left edge plus 1 pixel, 2 pixels narrower than the cell, and 2 pixels under the
        // control.
        const QRect label(at.x() - GalleryLayout::kMargin + 1, at.y() + config.height + 2, layout.CellWidth() - 2,
                          layout.labelHeight);
        painter.save();
        painter.scale(scale, scale);
        painter.setFont(LabelFont());
        painter.setPen(ink);
        // Names too wide for the cell are cut with an ellipsis rather than spilling into the next
        // cell.
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop,
                         QFontMetrics(LabelFont()).elidedText(name, Qt::ElideRight, label.width()));
        painter.restore();
    }
    painter.end();
    return Rendered::success(std::move(image));
}

} // namespace shapecli
