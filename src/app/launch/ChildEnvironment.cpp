/*
 * Strips every kLauncherOnly name, either from a copy of an Environment or from this process's own
 * environment.
 */
#include "ChildEnvironment.h"

namespace ChildEnvironment {

Environment withoutLauncherOnly(Environment environment)
{
    for (const char* name : kLauncherOnly)
        environment.remove(name);
    return environment;
}

void forgetLauncherOnly()
{
    for (const char* name : kLauncherOnly)
        qunsetenv(name);
}

} // namespace ChildEnvironment
