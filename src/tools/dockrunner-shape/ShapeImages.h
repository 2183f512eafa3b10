#pragma once

#include "ShapeConfig.h"
#include "result/Result.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <optional>

namespace shapecli {

// An image, or why there is none.
using Rendered = Result<QImage>;

// The largest image the tool makes, in pixels (a quarter of a gigabyte).
constexpr int64_t kMaxImagePixels = int64_t(1) << 26;

// The control painted through the Qt canvas onto its own Width x Height,
// over `background` wherever the paint leaves a pixel alone; with no
// background those pixels stay transparent (an icon).
Rendered RenderControl(const ShapeConfig& config, std::optional<shape::TColor> background);

// All 69 shapes in a grid, each with its name beneath it.
struct GalleryLayout {
    static constexpr int kColumns = 10;
    static constexpr int kMargin = 8;
    int controlWidth = 0;
    int controlHeight = 0;
    int labelHeight = 0;

    int CellWidth() const { return controlWidth + 2 * kMargin; }
    int CellHeight() const { return controlHeight + labelHeight + 2 * kMargin; }
    QSize Size() const;
    // Where the control of shape `index` sits: its Left and Top in the gallery.
    QPoint ControlAt(int index) const;
};

GalleryLayout LayOutGallery(const ShapeConfig& config);

// Every shape with the other settings of `config`; each control's Left and
// Top are its place in the gallery, so hatches and regions line up with it.
// At a `scale` other than 1 the whole gallery is drawn at that many device
// pixels to one: each control as ScaledConfig paints it, the labels at that size.
Rendered RenderGallery(const ShapeConfig& config, std::optional<shape::TColor> background, double scale = 1.0);

} // namespace shapecli
