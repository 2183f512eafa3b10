#include "ChildEnvironment.h"

namespace ChildEnvironment {

QProcessEnvironment withoutLauncherOnly(QProcessEnvironment environment)
{
    for (const char* name : kLauncherOnly)
        environment.remove(QString::fromLatin1(name));
    return environment;
}

void forgetLauncherOnly()
{
    for (const char* name : kLauncherOnly)
        qunsetenv(name);
}

} // namespace ChildEnvironment
