#pragma once

#include "CanvasTypes.h"
#include "NotifyingState.h"
#include "dockrunnershape/dockrunnershape_export.h"

namespace shape {

/// A brush object owned by a control; tells its owner when a setting changes.
class DOCKRUNNERSHAPE_EXPORT TBrush : public NotifyingState<TBrush, BrushState> {
public:
    /// The brush's colour and style (State() has both).
    ///@{
    TColor Color() const { return m_state.Color; }
    TBrushStyle Style() const { return m_state.Style; }
    ///@}

    /// Changes one setting; OnChange hears of it when the value differs.
    ///@{
    void SetColor(TColor color) { ChangeField(&BrushState::Color, color); }
    void SetStyle(TBrushStyle style) { ChangeField(&BrushState::Style, style); }
    ///@}

    /// Copies every setting; one notification if anything changed.
    void Assign(const BrushState& state) { Change(state); }
};

} // namespace shape
