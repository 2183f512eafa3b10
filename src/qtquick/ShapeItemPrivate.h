#pragma once

#include "dockrunnershape/GraphicControl.h"
#include "dockrunnershape/TjvShape.h"

namespace qtshape {

class ShapeItem;

// What a ShapeItem holds: the control and the host that turns the control's
// repaint requests into item updates.
class ShapeItemPrivate final : public shape::ControlHost {
public:
    explicit ShapeItemPrivate(ShapeItem& item) : m_item(item) {}

    void Invalidate() override;
    void Refresh() override;

    shape::TjvShape m_control;

private:
    ShapeItem& m_item;
};

} // namespace qtshape
