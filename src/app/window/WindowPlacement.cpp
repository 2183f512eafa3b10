/*
 * Works out window positions on a screen and tracks whether a collapsed window still needs
 * centring once its real frame size is known.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>

#include <algorithm>

bool WindowPlacement::byCompositor()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QPoint WindowPlacement::centred(const QRect& screen, QSize frame)
{
    // Clamped at the screen's top left: a 900-wide frame on an 800-wide screen gets x offset 0,
    // not -50.
    return screen.topLeft()
        + QPoint(std::max(0, (screen.width() - frame.width()) / 2), std::max(0, (screen.height() - frame.height()) / 2));
}

QPoint WindowPlacement::expanded(const QRect& screen, const QRect& frame)
{
    return QPoint(screen.left() + screen.width() / 2 - frame.width() / 2, frame.top());
}

void WindowPlacement::centredAt(QSize frame)
{
    m_centredFrame = frame;
}

void WindowPlacement::collapsed(bool shown)
{
    m_centreWhenShown = !shown;
}

void WindowPlacement::settled()
{
    m_centreWhenShown = false;
}

bool WindowPlacement::frameArrived(QSize frame)
{
    // Centres at most once after collapsing, and only when the frame differs from the size last
    // centred for.
    if (!m_centreWhenShown || frame == m_centredFrame)
        return false;
    m_centreWhenShown = false;
    return true;
}
