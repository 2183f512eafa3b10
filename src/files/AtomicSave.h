#pragma once

#include "result/Result.h"

#include <QByteArray>
#include <QString>

// Replacing a file's contents all at once: the bytes go to a temporary file
// beside it, which then takes the file's place in one rename, so that a
// failure or a kill at any moment leaves either the old file or the new one.
// The temporary's name is the launcher's own (".NAME.saving-XXXXXX"), so that
// one left behind by a kill can be told from the user's files and removed.
namespace AtomicSave {

// Succeeds when the file now holds `bytes`; a failure says why in a few
// words. A symbolic link is followed: its target is replaced. A path that
// names something other than a regular file is never replaced.
Result<void> replace(const QString& path, const QByteArray& bytes);

// Removes temporaries of the file at `path` left by an earlier save that was
// killed; those younger than a minute may belong to a save still running.
void removeStaleTemporaries(const QString& path);

} // namespace AtomicSave
