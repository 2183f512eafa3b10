#include "QtSoundPlayer.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace content {

QtSoundPlayer::QtSoundPlayer(QUrl source, OutputCheck hasOutput, QObject* parent)
    : QObject(parent)
    , m_source(std::move(source))
    , m_hasOutput(std::move(hasOutput))
{
}

bool QtSoundPlayer::hasAudioOutput()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

void QtSoundPlayer::playSelectionSound()
{
    if (!m_hasOutput())
        return;
    if (!m_effect) {
        m_effect = new QSoundEffect(this);
        m_effect->setSource(m_source);
    }
    // Restart rather than overlap: the newer choice is the one to hear.
    m_effect->stop();
    m_effect->play();
}

} // namespace content
