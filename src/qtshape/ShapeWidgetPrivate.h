#pragma once

#include "dockrunnershape/GraphicControl.h"
#include "dockrunnershape/TjvShape.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <optional>

namespace qtshape {

class ShapeWidget;

// What a ShapeWidget holds: the control, the host that turns the control's
// repaint requests into widget updates, and the picture kept from the last
// paint. Kept out of the installed header so that it can change freely.
class ShapeWidgetPrivate final : public shape::ControlHost {
public:
    explicit ShapeWidgetPrivate(ShapeWidget& widget) : m_widget(widget) {}

    void Invalidate() override;
    void Refresh() override;

    // What decides the picture besides the properties: the size, the
    // position modulo the hatch's 8 device pixels (regions follow the
    // control) and the device pixel ratio (the screen the widget is on).
    struct PictureKey {
        quint64 changes = 0; // property changes so far
        QSize size;
        QPoint hatchPhase;
        qreal ratio = 1.0;
        friend bool operator==(const PictureKey&, const PictureKey&) = default;
    };

    shape::TjvShape m_control;
    quint64 m_changes = 0;
    quint64 m_controlPaints = 0;
    QImage m_picture;
    std::optional<PictureKey> m_pictureKey;

private:
    ShapeWidget& m_widget;
};

} // namespace qtshape
