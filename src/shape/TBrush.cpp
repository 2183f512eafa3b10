#include "TBrush.h"

namespace shape {

void TBrush::Assign(const BrushState& state)
{
    if (state == m_state)
        return;
    m_state = state;
    if (OnChange)
        OnChange(*this);
}

void TBrush::SetColor(TColor color) { Assign({color, m_state.Style}); }
void TBrush::SetStyle(TBrushStyle style) { Assign({m_state.Color, style}); }

} // namespace shape
