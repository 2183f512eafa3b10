/*
 * Applies brush changes by copying the current state, altering one field and passing it to Change,
 * which stores it and calls OnChange only when something differs.
 */
#include "TBrush.h"

namespace shape {

void TBrush::Change(const BrushState& next)
{
    if (next == m_state)
        return;
    m_state = next;
    if (OnChange)
        OnChange(*this);
}

void TBrush::SetColor(TColor color)
{
    BrushState next = m_state;
    next.Color = color;
    Change(next);
}

void TBrush::SetStyle(TBrushStyle style)
{
    BrushState next = m_state;
    next.Style = style;
    Change(next);
}

void TBrush::Assign(const BrushState& state)
{
    Change(state);
}

} // namespace shape
