#pragma once

#include "CanvasTypes.h"
#include "dockrunnershape_export.h"

#include <functional>

namespace shape {

/// A brush object owned by a control; tells its owner when a setting changes.
class DOCKRUNNERSHAPE_EXPORT TBrush {
public:
    /// The brush's colour and style; State() both.
    ///@{
    TColor Color() const { return m_state.Color; }
    TBrushStyle Style() const { return m_state.Style; }
    const BrushState& State() const { return m_state; }
    ///@}

    /// Changes one setting; OnChange hears of it when the value differs.
    ///@{
    void SetColor(TColor color);
    void SetStyle(TBrushStyle style);
    ///@}

    /// Copies every setting; one notification if anything changed.
    void Assign(const BrushState& state);

    /// Called after every change of a setting (the owning control repaints).
    std::function<void(const TBrush& sender)> OnChange;

private:
    BrushState m_state;
};

} // namespace shape
