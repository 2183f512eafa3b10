#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the window goes on its screen, worked out from the screen's and the
// window's outer geometry alone. Collapsed, it is centred (never above or
// left of the screen); expanded, it is centred across and keeps its top.
// An X11 window manager puts its frame, title bar and all, around the window
// only after it is shown: a window collapsed before it is shown is centred
// again when shown, and once more when the frame arrives, unless the user
// has acted since.
class WindowPlacement {
public:
    // Whether the compositor, not the window, decides where windows go (Wayland).
    static bool byCompositor();
    // The outer top-left of a window of outer size `frame` centred on `screen`.
    static QPoint centred(const QRect& screen, QSize frame);
    // The outer top-left of the expanded window whose outer geometry is `frame`.
    static QPoint expanded(const QRect& screen, const QRect& frame);

    // The window was centred at outer size `frame`.
    void centredAt(QSize frame);
    // The window was collapsed and centred; `shown` says whether the window
    // manager's frame can be part of it yet.
    void collapsed(bool shown);
    // The window was expanded: no more centring.
    void settled();
    // Whether showing the window should centre it.
    bool centreWhenShown() const { return m_centreWhenShown; }
    // Whether a move of the shown window to outer size `frame` is the window
    // manager's frame arriving, so that the window should be centred again.
    // Answers yes once.
    bool frameArrived(QSize frame);

private:
    QSize m_centredFrame;
    bool m_centreWhenShown = false;
};
