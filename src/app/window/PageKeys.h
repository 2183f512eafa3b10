#pragma once

#include <QObject>

class TabStrip;
class QWidget;

// The keys that choose a page (Ctrl+Page Up, Ctrl+Page Down, Alt and a
// tab's letter; TabStrip::pageKey) wherever the focus is in `window`, while
// the page strip shows. Watched on the application's events as the window's
// other keys are, for the same reason: no window shortcut works on an X
// display without a window manager.
class PageKeys : public QObject {
    Q_OBJECT

public:
    PageKeys(QWidget* window, TabStrip* strip);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    TabStrip* m_strip;
};
