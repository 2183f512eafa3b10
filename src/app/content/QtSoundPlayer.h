#pragma once

#include "SoundPlayer.h"

#include <QObject>
#include <QUrl>

#include <functional>

class QSoundEffect;

namespace content {

// Plays a sound with Qt Multimedia; the sound plugin's player. Nothing
// audio-related is touched before the first play; a new play cuts off one
// still sounding; with no audio output the play is silent and reports nothing.
class QtSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    using OutputCheck = std::function<bool()>;

    QtSoundPlayer(QUrl source, OutputCheck hasOutput, QObject* parent = nullptr);

    void playSelectionSound() override;

    static bool hasAudioOutput();

private:
    QUrl m_source;
    OutputCheck m_hasOutput;
    QSoundEffect* m_effect = nullptr;
};

} // namespace content
