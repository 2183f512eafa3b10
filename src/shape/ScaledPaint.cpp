/*
 * Detaches the host and then applies the scaled measures. The destructor restores the measures
 * before reattaching the host, so the setters notify no host.
 */
#include "ScaledPaint.h"

#include "TjvShape.h"

namespace shape {

ScaledPaint::ScaledPaint(TjvShape& control, double ratio)
    : m_control(control)
    , m_host(control.Host())
    , m_own(ScaledConfiguration::Of(control))
{
    m_control.SetHost(nullptr);
    m_own.ScaledBy(ratio).ApplyTo(m_control);
}

ScaledPaint::~ScaledPaint()
{
    m_own.ApplyTo(m_control);
    m_control.SetHost(m_host);
}

} // namespace shape
