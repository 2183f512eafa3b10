#pragma once

#include "CanvasTypes.h"
#include "NotifyingState.h"
#include "dockrunnershape/dockrunnershape_export.h"

namespace shape {

/// A pen object owned by a control; tells its owner when a setting changes.
class DOCKRUNNERSHAPE_EXPORT TPen : public NotifyingState<TPen, PenState> {
public:
    /// The pen's colour, width in pixels, style and mode (State() has all four).
    ///@{
    TColor Color() const { return m_state.Color; }
    int32_t Width() const { return m_state.Width; }
    TPenStyle Style() const { return m_state.Style; }
    TPenMode Mode() const { return m_state.Mode; }
    ///@}

    /// Changes one setting; OnChange hears of it when the value differs.
    ///@{
    void SetColor(TColor color) { ChangeField(&PenState::Color, color); }
    /// Negative widths are ignored, as the platform's pen does.
    void SetWidth(int32_t width);
    void SetStyle(TPenStyle style) { ChangeField(&PenState::Style, style); }
    void SetMode(TPenMode mode) { ChangeField(&PenState::Mode, mode); }
    ///@}

    /// Copies every setting; one notification if anything changed.
    void Assign(const PenState& state);
};

} // namespace shape
