#pragma once

#include <QStringView>

#include <array>
#include <string_view>

// The desktop's equivalents of the Windows tools behind the preset buttons:
// for each tool file, the programs that can stand in for it, most fitting
// first; the first one installed is started.
struct DesktopTool {
    enum class Argument { None, HomeFolder };
    // Asked before the programs: the user's own choice, where the desktop has one.
    enum class Preferred { None, DefaultFileManager };

    std::string_view windowsFile;
    Preferred preferred;
    Argument argument;
    std::array<std::string_view, 8> programs; // empty entries end the list
};

inline constexpr std::array<DesktopTool, 8> kDesktopTools{{
    {"notepad.exe", DesktopTool::Preferred::None, DesktopTool::Argument::None,
     {"gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "xed", "pluma", "featherpad"}},
    {"explorer.exe", DesktopTool::Preferred::DefaultFileManager, DesktopTool::Argument::HomeFolder,
     {"nautilus", "dolphin", "thunar", "pcmanfm", "pcmanfm-qt", "caja", "nemo"}},
    {"mspaint.exe", DesktopTool::Preferred::None, DesktopTool::Argument::None,
     {"drawing", "kolourpaint", "pinta", "mtpaint", "gimp"}},
    {"iexplore.exe", DesktopTool::Preferred::None, DesktopTool::Argument::None,
     {"x-www-browser", "firefox-esr", "firefox", "chromium", "epiphany-browser", "epiphany", "konqueror"}},
    {"calc.exe", DesktopTool::Preferred::None, DesktopTool::Argument::None,
     {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}},
    {"charmap.exe", DesktopTool::Preferred::None, DesktopTool::Argument::None,
     {"gnome-characters", "gucharmap", "kcharselect"}},
    {"osk.exe", DesktopTool::Preferred::None, DesktopTool::Argument::None,
     {"onboard", "florence", "xvkbd"}},
    {"control.exe", DesktopTool::Preferred::None, DesktopTool::Argument::None,
     {"gnome-control-center", "systemsettings", "systemsettings5", "xfce4-settings-manager",
      "mate-control-center", "lxqt-config"}},
}};

// The tool whose Windows file name this is, ignoring case as Windows does;
// null for any other name.
const DesktopTool* findDesktopTool(QStringView file);
