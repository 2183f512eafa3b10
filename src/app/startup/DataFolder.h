#pragma once

#include "CommandLine.h"

#include <QProcessEnvironment>
#include <QString>

// The folder that holds the launcher's data files, made ready before the
// window reads them: created when an option names it, and known by its
// canonical path, which is what makes two starts "the same folder".
class DataFolder {
public:
    // The per-user folder: $XDG_CONFIG_HOME/dockrunner, or ~/.config/dockrunner
    // when the variable is unset, empty or not an absolute path (the XDG rule).
    static QString userConfigFolder(const QProcessEnvironment& environment);

    // Resolves and, for --data-dir and --data-dir-xdg, creates the folder.
    // On failure error() says why in one line.
    static DataFolder prepare(const CommandLine& commandLine, const QProcessEnvironment& environment,
                              const QString& workingFolder);

    bool ok() const { return m_error.isEmpty(); }
    const QString& path() const { return m_path; }
    const QString& error() const { return m_error; }

private:
    QString m_path;
    QString m_error;
};
