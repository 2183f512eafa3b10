#include "TPen.h"

namespace shape {

void TPen::Change(const PenState& next)
{
    if (next == m_state)
        return;
    m_state = next;
    if (OnChange)
        OnChange(*this);
}

void TPen::SetColor(TColor color)
{
    PenState next = m_state;
    next.Color = color;
    Change(next);
}

void TPen::SetWidth(int32_t width)
{
    if (width < 0)
        return;
    PenState next = m_state;
    next.Width = width;
    Change(next);
}

void TPen::SetStyle(TPenStyle style)
{
    PenState next = m_state;
    next.Style = style;
    Change(next);
}

void TPen::SetMode(TPenMode mode)
{
    PenState next = m_state;
    next.Mode = mode;
    Change(next);
}

void TPen::Assign(const PenState& state)
{
    PenState next = state;
    if (next.Width < 0)
        next.Width = m_state.Width;
    Change(next);
}

} // namespace shape
