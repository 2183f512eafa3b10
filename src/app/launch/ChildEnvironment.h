#pragma once

#include "Environment.h"

#include <array>

// The environment of the programs the launcher starts: the user's, without
// what was handed to the launcher process alone.
namespace ChildEnvironment {

// Session-manager and start-up-notification tokens name the launcher's own
// start; the exit and picture hooks are for measuring and showing the launcher.
inline constexpr std::array<const char*, 5> kLauncherOnly{
    "DESKTOP_AUTOSTART_ID",
    "DESKTOP_STARTUP_ID",
    "XDG_ACTIVATION_TOKEN",
    "DOCKRUNNER_EXIT_AFTER_SHOW",
    "DOCKRUNNER_SCREENSHOTS",
};

Environment withoutLauncherOnly(Environment environment);

// Removes them from this process too, once the platform has read them, so that
// programs the desktop opener starts on the launcher's behalf do not get them.
void forgetLauncherOnly();

} // namespace ChildEnvironment
