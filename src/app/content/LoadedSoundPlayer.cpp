/*
 * Loads the sound plugin on the first play and passes each play on to the player it creates;
 * m_load records that single attempt, so a failing plugin is neither retried nor reported again.
 */
#include "LoadedSoundPlayer.h"

#include "SoundPlayerPlugin.h"

#include <QDir>
#include <QPluginLoader>

namespace content {

LoadedSoundPlayer::LoadedSoundPlayer(QString pluginFile, QUrl source, QObject* parent)
    : QObject(parent)
    , m_pluginFile(std::move(pluginFile))
    , m_source(std::move(source))
{
}

QString LoadedSoundPlayer::pluginFileFor(const QString& programFolder)
{
    // cleanPath removes any redundant separators and '.' or '..' parts that the joined path has.
    return QDir::cleanPath(programFolder + QStringLiteral("/" DOCKRUNNER_SOUND_PLUGIN_FROM_PROGRAM));
}

void LoadedSoundPlayer::playSelectionSound()
{
    // Only the first call tries to load; after that, a null m_player leaves every play silent.
    if (m_load == Load::NotTried)
        m_player = load();
    if (m_player)
        m_player->playSelectionSound();
}

SoundPlayer* LoadedSoundPlayer::load()
{
    // Never unloaded: the player's code lives in the plugin.
    QPluginLoader loader(m_pluginFile);
    auto* plugin = qobject_cast<SoundPlayerPlugin*>(loader.instance());
    if (!plugin) {
        m_load = Load::Failed;
        qWarning("Dockrunner: no selection sound: %s", qUtf8Printable(loader.errorString()));
        return nullptr;
    }
    m_load = Load::Loaded;
    return plugin->createPlayer(m_source, this);
}

} // namespace content
