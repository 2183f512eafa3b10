#pragma once

#include "Environment.h"

#include <array>

// The environment of the programs the launcher starts: the user's, without
// what was handed to the launcher process alone.
namespace ChildEnvironment {

// Session-manager, start-up-notification and activation tokens name the
// launcher's own start, and GIO's two variables the launcher's own desktop
// entry and process when the menu started it (GIO sets them anew, naming the
// started entry, for an entry it starts); the exit and picture hooks are for
// measuring and showing the launcher.
inline constexpr std::array<const char*, 7> kLauncherOnly{
    "DESKTOP_AUTOSTART_ID",
    "DESKTOP_STARTUP_ID",
    "XDG_ACTIVATION_TOKEN",
    "GIO_LAUNCHED_DESKTOP_FILE",
    "GIO_LAUNCHED_DESKTOP_FILE_PID",
    "DOCKRUNNER_EXIT_AFTER_SHOW",
    "DOCKRUNNER_SCREENSHOTS",
};

Environment withoutLauncherOnly(Environment environment);

// Removes them from this process too, once the platform has read them, so that
// programs the desktop opener starts on the launcher's behalf do not get them.
void forgetLauncherOnly();

} // namespace ChildEnvironment
