#pragma once

#include <QtGlobal>

#include <array>
#include <string_view>

namespace content {

// The help page's text, one entry per line. Spaces inside the lines, doubled
// and trailing ones included, are part of the text. The prose is translated
// (context "HelpText") when the page lays it out; names, the version, the
// year and the addresses read the same in every language.
inline constexpr std::array<std::string_view, 56> HelpLines = {
    "Dockrunner",
    QT_TRANSLATE_NOOP("HelpText", "Version"),
    "1.00",
    "",
    QT_TRANSLATE_NOOP("HelpText", "Copyright"),
    "(c)",
    QT_TRANSLATE_NOOP("HelpText", "The Dockrunner developers"),
    "2026",
    "",
    QT_TRANSLATE_NOOP("HelpText", "Dockrunner is a Program to tidy up your Desktop."),
    QT_TRANSLATE_NOOP("HelpText", "The right-hand Panel has some pre-set"),
    QT_TRANSLATE_NOOP("HelpText", "Windows stuff."),
    QT_TRANSLATE_NOOP("HelpText", "The left-hand Panel has 16 buttons that can"),
    QT_TRANSLATE_NOOP("HelpText", "be set to run your favourite programs."),
    "",
    "",
    QT_TRANSLATE_NOOP("HelpText", "Click on Configure to set-up your choices."),
    QT_TRANSLATE_NOOP("HelpText", "In each left hand box type in the program's name."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "in the middle box type in the executable filename"),
    "",
    QT_TRANSLATE_NOOP("HelpText", "in the right hand box type in the folder where the"),
    QT_TRANSLATE_NOOP("HelpText", "executable file is kept.    as an example..."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "You Might"),
    "",
    QT_TRANSLATE_NOOP("HelpText", "Type  Notepad  in the left hand box."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "Type  Notepad.exe  in the middle box."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "Type  c:\\windows   in the right hand box."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "All entries are saved automatically and only need"),
    QT_TRANSLATE_NOOP("HelpText", "be done once."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "Once a Button is set - clicking on it sends "),
    QT_TRANSLATE_NOOP("HelpText", "Dockrunner to the Taskbar while the chosen"),
    QT_TRANSLATE_NOOP("HelpText", "program runs."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "In the Web Sites Page -  my own site is entered "),
    QT_TRANSLATE_NOOP("HelpText", "as an example."),
    QT_TRANSLATE_NOOP("HelpText", "Type or Paste your own Website choices in"),
    QT_TRANSLATE_NOOP("HelpText", "without the Http://www. prefix which is included"),
    QT_TRANSLATE_NOOP("HelpText", "automatically.  Double click an entry to make it"),
    QT_TRANSLATE_NOOP("HelpText", "available for selection."),
    "",
    QT_TRANSLATE_NOOP("HelpText", "Click on the Button to start your browser and go "),
    QT_TRANSLATE_NOOP("HelpText", "to your chosen Website."),
    "",
    "",
    "",
    QT_TRANSLATE_NOOP("HelpText", "Enjoy and Use at your own risk."),
    "",
    "dockrunner@example.org",
    "",
    "Http://www.example.org/dockrunner",
};

} // namespace content
