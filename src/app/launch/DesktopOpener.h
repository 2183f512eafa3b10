#pragma once

#include <functional>

class QUrl;

// The desktop's default applications, asked through the desktop's own opener.
struct DesktopOpener {
    // False when the opener itself could not be started.
    std::function<bool(const QUrl&)> openUrl;
    // Whether the user's desktop names a file manager for folders.
    std::function<bool()> hasDefaultFileManager;

    static DesktopOpener system();
};
