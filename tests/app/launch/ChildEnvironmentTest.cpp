#include "launch/ChildEnvironment.h"

#include <gtest/gtest.h>

// A launcher started from the menu carries its own start's tokens and GIO's
// note of its own desktop entry and process; a program it starts must not
// take them for its own.
TEST(ChildEnvironment, LeavesOutWhatNamesTheLauncherOwnStart)
{
    const char* launcherOnly[] = {
        "DESKTOP_AUTOSTART_ID",          "DESKTOP_STARTUP_ID",
        "XDG_ACTIVATION_TOKEN",          "GIO_LAUNCHED_DESKTOP_FILE",
        "GIO_LAUNCHED_DESKTOP_FILE_PID",
    };
    Environment launcher;
    launcher.set("PATH", "/usr/bin");
    launcher.set("GIO_LAUNCHED_DESKTOP_FILE_PIDS", "a name that only starts alike");
    for (const char* name : launcherOnly)
        launcher.set(name, "the launcher's");

    const Environment child = ChildEnvironment::withoutLauncherOnly(launcher);
    for (const char* name : launcherOnly)
        EXPECT_FALSE(child.contains(name)) << name;
    EXPECT_EQ(child.value("PATH"), "/usr/bin");
    EXPECT_EQ(child.value("GIO_LAUNCHED_DESKTOP_FILE_PIDS"), "a name that only starts alike");
}
