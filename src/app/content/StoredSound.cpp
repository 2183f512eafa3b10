#include "StoredSound.h"

#include <QString>

// A resource in a static library is registered only when asked for by name;
// the linker would otherwise drop it as unused.
static void RegisterContentResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(content);
        return true;
    }();
    (void)registered;
}

namespace content {

QString storedSoundPath()
{
    RegisterContentResources();
    return QStringLiteral(":/dockrunner/chime.wav");
}

QUrl storedSoundUrl()
{
    return QUrl(QStringLiteral("qrc") + storedSoundPath());
}

} // namespace content
