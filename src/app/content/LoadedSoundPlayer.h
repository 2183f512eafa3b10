#pragma once

#include "SoundPlayer.h"

#include <QObject>
#include <QString>
#include <QUrl>

namespace content {

// Plays a sound through the sound plugin, which it loads on the first play:
// Qt Multimedia and the sound server's libraries are mapped only once a
// sound is wanted, not at start-up. A plugin that cannot be loaded makes
// every play silent; it is tried once and reported once.
class LoadedSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    LoadedSoundPlayer(QString pluginFile, QUrl source, QObject* parent = nullptr);

    void playSelectionSound() override;

    // Where the launcher in `programFolder` finds the plugin: the same place
    // relative to the program in the build tree and under an installed prefix.
    static QString pluginFileFor(const QString& programFolder);

private:
    enum class Load { NotTried, Loaded, Failed };

    SoundPlayer* load();

    QString m_pluginFile;
    QUrl m_source;
    Load m_load = Load::NotTried;
    SoundPlayer* m_player = nullptr;
};

} // namespace content
