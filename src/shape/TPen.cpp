/*
 * Pen setters that never store a negative width; a negative one keeps the current width.
 */
#include "TPen.h"

namespace shape {

void TPen::SetWidth(int32_t width)
{
    if (width >= 0)
        ChangeField(&PenState::Width, width);
}

void TPen::Assign(const PenState& state)
{
    PenState next = state;
    if (next.Width < 0)
        next.Width = m_state.Width;
    Change(next);
}

} // namespace shape
