#pragma once

#include <array>
#include <string_view>

namespace content {

// The help page's text, one entry per line. Spaces inside the lines, doubled
// and trailing ones included, are part of the text.
inline constexpr std::array<std::string_view, 56> HelpLines = {
    "Dockrunner",
    "Version",
    "1.00",
    "",
    "Copyright",
    "(c)",
    "The Dockrunner developers",
    "2026",
    "",
    "Dockrunner is a Program to tidy up your Desktop.",
    "The right-hand Panel has some pre-set",
    "Windows stuff.",
    "The left-hand Panel has 16 buttons that can",
    "be set to run your favourite programs.",
    "",
    "",
    "Click on Configure to set-up your choices.",
    "In each left hand box type in the program's name.",
    "",
    "in the middle box type in the executable filename",
    "",
    "in the right hand box type in the folder where the",
    "executable file is kept.    as an example...",
    "",
    "You Might",
    "",
    "Type  Notepad  in the left hand box.",
    "",
    "Type  Notepad.exe  in the middle box.",
    "",
    "Type  c:\\windows   in the right hand box.",
    "",
    "All entries are saved automatically and only need",
    "be done once.",
    "",
    "Once a Button is set - clicking on it sends ",
    "Dockrunner to the Taskbar while the chosen",
    "program runs.",
    "",
    "In the Web Sites Page -  my own site is entered ",
    "as an example.",
    "Type or Paste your own Website choices in",
    "without the Http://www. prefix which is included",
    "automatically.  Double click an entry to make it",
    "available for selection.",
    "",
    "Click on the Button to start your browser and go ",
    "to your chosen Website.",
    "",
    "",
    "",
    "Enjoy and Use at your own risk.",
    "",
    "dockrunner@example.org",
    "",
    "Http://www.example.org/dockrunner",
};

} // namespace content
