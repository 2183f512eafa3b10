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

    bool ok() const { return m_problem == Problem::None; }
    const QString& path() const { return m_path; }
    // Worded when asked, in the language installed by then: a start that
    // fails here has no catalogue yet when the folder is prepared.
    QString error() const;

private:
    enum class Problem { None, NotAFolder, CannotCreate };

    QString m_path;
    Problem m_problem = Problem::None;
    QString m_wanted; // the folder asked for, which an error names
    QString m_reason; // the system's words, for CannotCreate
};
