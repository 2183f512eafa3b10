#pragma once

#include "result/Result.h"

#include <QString>

// A folder that only this user can reach, for the hand-over socket: whoever
// can put a file in it could stand in for the running launcher and take the
// requests of later starts. The checks are made on the folder itself, never
// through a symbolic link, as Qt makes them for its own runtime folder.
namespace PrivateFolder {

// Whether `path` is a folder (not a link to one) owned by this user, which
// no one else may read, write or enter. Says why not otherwise.
Result<void> check(const QString& path);

// Makes `path` with mode 0700 when it is missing, then checks it: a folder
// that another user made first under the same name is refused, not used.
Result<void> make(const QString& path);

// Where the hand-over socket lives: XDG_RUNTIME_DIR when it is private as
// the XDG rule asks, else a folder of this user's own in the temporary folder.
QString forHandOver(const QString& xdgRuntimeDir, const QString& tempFolder);

} // namespace PrivateFolder
