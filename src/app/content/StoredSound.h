#pragma once

#include <QUrl>

namespace content {

// The selection sound as stored in the program (a RIFF WAVE resource).
QUrl storedSoundUrl();
QString storedSoundPath();

} // namespace content
