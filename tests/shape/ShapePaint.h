#pragma once

#include "dockrunnershape/Geometry.h"
#include "dockrunnershape/RecordingCanvas.h"
#include "dockrunnershape/TjvShape.h"

#include <string>
#include <vector>

namespace shapetest {

// One paint of a control with the user hook on, so the trace holds the shape only.
struct Placement {
    int32_t width = 65;
    int32_t height = 65;
    int32_t pen = 1;
    int32_t left = 0;
    int32_t top = 0;
};

inline std::vector<std::string> PaintShape(shape::TjvShapeType type, const Placement& at, bool gradient)
{
    shape::TjvShape s;
    s.SetBounds(at.left, at.top, at.width, at.height);
    s.Pen().SetWidth(at.pen);
    s.SetShape(type);
    s.SetGradient(gradient);
    s.SetbyUser(true);
    shape::RecordingCanvas canvas;
    s.PaintOn(canvas);
    return canvas.Lines();
}

// A drawing line without its pen and brush state.
inline std::string Request(const std::string& line) { return line.substr(0, line.find(" |")); }

inline bool StartsWith(const std::string& line, const std::string& prefix) { return line.rfind(prefix, 0) == 0; }

inline std::string PointList(const std::vector<shape::Point>& points, int32_t dx = 0, int32_t dy = 0)
{
    std::string out = std::to_string(points.size());
    for (shape::Point p : points)
        out += ' ' + std::to_string(p.x + dx) + ' ' + std::to_string(p.y + dy);
    return out;
}

} // namespace shapetest
