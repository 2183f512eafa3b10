#pragma once

#include "ScaledConfiguration.h"

namespace shape {

class ControlHost;
class TjvShape;

// For the length of one paint at a device pixel ratio: the control holds its
// pixel settings scaled (see ScaledConfiguration) and gets its own back
// afterwards. Its host hears of neither change: what it asked to be painted
// has not changed, only the resolution it is painted at. The host is the
// control's own, taken off for the paint and given back after it.
class ScaledPaint {
public:
    ScaledPaint(TjvShape& control, double ratio);
    ~ScaledPaint();
    ScaledPaint(const ScaledPaint&) = delete;
    ScaledPaint& operator=(const ScaledPaint&) = delete;

private:
    TjvShape& m_control;
    ControlHost* m_host;
    ScaledConfiguration m_own;
};

} // namespace shape
