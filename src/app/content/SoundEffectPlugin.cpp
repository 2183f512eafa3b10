/*
 * Builds each requested player as a QtSoundPlayer of the source, owned by the given parent.
 */
#include "SoundEffectPlugin.h"

#include "QtSoundPlayer.h"

namespace content {

SoundPlayer* SoundEffectPlugin::createPlayer(const QUrl& source, QObject* parent)
{
    return new QtSoundPlayer(source, &QtSoundPlayer::hasAudioOutput, parent);
}

} // namespace content
