#pragma once

#include "CanvasTypes.h"
#include "NotifyingState.h"

namespace shape {

// A pen object owned by a control; tells its owner when a setting changes.
class TPen : public NotifyingState<TPen, PenState> {
public:
    TColor Color() const { return m_state.Color; }
    int32_t Width() const { return m_state.Width; }
    TPenStyle Style() const { return m_state.Style; }
    TPenMode Mode() const { return m_state.Mode; }

    void SetColor(TColor color) { ChangeField(&PenState::Color, color); }
    // Negative widths are ignored, as the platform's pen does.
    void SetWidth(int32_t width);
    void SetStyle(TPenStyle style) { ChangeField(&PenState::Style, style); }
    void SetMode(TPenMode mode) { ChangeField(&PenState::Mode, mode); }
    // Copies every setting; one notification if anything changed.
    void Assign(const PenState& state);
};

} // namespace shape
