#pragma once

#include "result/Result.h"

#include <QByteArray>
#include <QString>

// One of the launcher's data files in its data folder, read whole at start and
// written whole at exit. Shared by the slot file and the site list file so that
// both get the same guarantees: a save is atomic (a failed or interrupted save
// leaves the old file as it was), and a file that exists but could not be read
// in this run is never replaced by what the launcher holds instead of it.
class DataFile {
public:
    // `name` stays relative: it is what the error messages show.
    DataFile(const QString& folder, const QString& name);

    const QString& name() const { return m_name; }
    QString path() const;

    // The file's bytes, or why they could not be read.
    Result<QByteArray> load();

    // Succeeds when the file now holds `bytes`.
    Result<void> save(const QByteArray& bytes);

private:
    enum class LoadState { NotTried, Loaded, Missing, Unreadable };

    QString m_folder;
    QString m_name;
    LoadState m_state = LoadState::NotTried;
};
