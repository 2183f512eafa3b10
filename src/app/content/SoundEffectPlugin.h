#pragma once

#include "SoundPlayerPlugin.h"

#include <QObject>

namespace content {

// The sound plugin: players built on Qt Multimedia's QSoundEffect.
class SoundEffectPlugin final : public QObject, public SoundPlayerPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID DockrunnerSoundPlayerPlugin_iid)
    Q_INTERFACES(content::SoundPlayerPlugin)
public:
    SoundPlayer* createPlayer(const QUrl& source, QObject* parent) override;
};

} // namespace content
