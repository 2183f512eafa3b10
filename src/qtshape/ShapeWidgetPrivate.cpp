/*
 * Both host callbacks bump the change count, then either queue a widget paint (update) or force
 * one at once (repaint).
 */
#include "ShapeWidgetPrivate.h"

#include "ShapeWidget.h"

namespace qtshape {

void ShapeWidgetPrivate::Invalidate()
{
    ++m_changes;
    m_widget.update();
}

void ShapeWidgetPrivate::Refresh()
{
    ++m_changes;
    m_widget.repaint();
}

} // namespace qtshape
