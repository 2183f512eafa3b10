#pragma once

#include <QByteArray>

// Asks Qt's X11 platform, for an application made while this lives, to send
// window pixels over the display connection instead of through shared
// memory. With shared memory, Qt scrolls a window's pixels in its own copy,
// sends the whole scrolled area again and waits for the server to take it;
// without, the server moves the pixels it already holds and receives only
// the rows a scroll uncovers, which halves what the Help page's scrolling
// text costs. Nothing changes on other platforms, nor when the user set the
// variable themselves. Gone with this object, so that programs started
// later do not inherit it.
class PixelsOverConnection {
public:
    PixelsOverConnection();
    ~PixelsOverConnection();
    PixelsOverConnection(const PixelsOverConnection&) = delete;
    PixelsOverConnection& operator=(const PixelsOverConnection&) = delete;

    static constexpr const char* kVariable = "QT_XCB_NO_MITSHM";

private:
    bool m_set; // set by this object, so removed by it
};
