#pragma once

#include "CanvasTypes.h"
#include "dockrunnershape_export.h"

#include <cstdint>

namespace shape {

class Canvas;

// What a windowless control asks of the window that shows it.
class DOCKRUNNERSHAPE_EXPORT ControlHost {
public:
    virtual ~ControlHost() = default;
    // Mark the control for a later repaint.
    virtual void Invalidate() = 0;
    // Repaint the control now.
    virtual void Refresh() = 0;
};

// A control without a window of its own: a position and size in its parent,
// a font, and a canvas that exists only while it paints.
class DOCKRUNNERSHAPE_EXPORT GraphicControl {
public:
    GraphicControl() = default;
    GraphicControl(const GraphicControl&) = delete;
    GraphicControl& operator=(const GraphicControl&) = delete;
    virtual ~GraphicControl() = default;

    int32_t Left() const { return m_left; }
    int32_t Top() const { return m_top; }
    int32_t Width() const { return m_width; }
    int32_t Height() const { return m_height; }
    // Moves and resizes; repaints when anything changed.
    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);

    const FontState& Font() const { return m_font; }
    void SetFont(const FontState& font);

    void SetHost(ControlHost* host) { m_host = host; }
    void Invalidate();
    void Refresh();

    // Paints through `canvas`, which stays reachable as PaintCanvas() for the
    // duration (a user draw hook draws through it).
    void PaintOn(Canvas& canvas);
    Canvas* PaintCanvas() const { return m_paintCanvas; }

protected:
    virtual void Paint(Canvas& canvas) = 0;

private:
    ControlHost* m_host = nullptr;
    Canvas* m_paintCanvas = nullptr;
    FontState m_font;
    int32_t m_left = 0;
    int32_t m_top = 0;
    int32_t m_width = 0;
    int32_t m_height = 0;
};

} // namespace shape
