#pragma once

#include <QtPlugin>

class QObject;
class QUrl;

namespace content {

class SoundPlayer;

// What the sound plugin offers: a player of one sound. The plugin holds
// everything audio, so that a launcher that never chimes never loads it.
class SoundPlayerPlugin {
public:
    virtual ~SoundPlayerPlugin() = default;
    // The player belongs to `parent`.
    virtual SoundPlayer* createPlayer(const QUrl& source, QObject* parent) = 0;
};

} // namespace content

#define DockrunnerSoundPlayerPlugin_iid "io.github.dockrunner.SoundPlayerPlugin/1"
Q_DECLARE_INTERFACE(content::SoundPlayerPlugin, DockrunnerSoundPlayerPlugin_iid)
