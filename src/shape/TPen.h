#pragma once

#include "CanvasTypes.h"
#include "dockrunnershape_export.h"

#include <functional>

namespace shape {

/// A pen object owned by a control; tells its owner when a setting changes.
class DOCKRUNNERSHAPE_EXPORT TPen {
public:
    /// The pen's colour, width in pixels, style and mode; State() all four.
    ///@{
    TColor Color() const { return m_state.Color; }
    int32_t Width() const { return m_state.Width; }
    TPenStyle Style() const { return m_state.Style; }
    TPenMode Mode() const { return m_state.Mode; }
    const PenState& State() const { return m_state; }
    ///@}

    /// Changes one setting; OnChange hears of it when the value differs.
    ///@{
    void SetColor(TColor color);
    /// Negative widths are ignored, as the platform's pen does.
    void SetWidth(int32_t width);
    void SetStyle(TPenStyle style);
    void SetMode(TPenMode mode);
    ///@}

    /// Copies every setting; one notification if anything changed.
    void Assign(const PenState& state);

    /// Called after every change of a setting (the owning control repaints).
    std::function<void(const TPen& sender)> OnChange;

private:
    void Change(const PenState& next);

    PenState m_state;
};

} // namespace shape
