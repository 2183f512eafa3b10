#pragma once

#include <QString>
#include <QStringList>

// Where the launcher keeps its two data files.
enum class DataFolderChoice {
    WorkingFolder, // no option: the folder it is started in (portable use)
    Given,         // --data-dir DIR
    UserConfig,    // --data-dir-xdg: $XDG_CONFIG_HOME/dockrunner, for the desktop entry
};

// The launcher's command line, read before any window or display exists, so
// that --help, --version and a mistyped option answer on any terminal.
class CommandLine {
public:
    enum class Outcome { Run, Exit };

    // `arguments` starts with the program's name, as argv does.
    static CommandLine parse(const QStringList& arguments);

    Outcome outcome() const { return m_outcome; }
    DataFolderChoice folderChoice() const { return m_folderChoice; }
    // The folder given with --data-dir, as typed.
    const QString& folder() const { return m_folder; }

    // For Outcome::Exit: what to print on standard output (help, version) or
    // standard error (one line naming the mistake), and the status to end with.
    const QString& output() const { return m_output; }
    const QString& error() const { return m_error; }
    int exitCode() const { return m_exitCode; }

private:
    static CommandLine exitWith(int code, const QString& output, const QString& error);

    Outcome m_outcome = Outcome::Run;
    DataFolderChoice m_folderChoice = DataFolderChoice::WorkingFolder;
    QString m_folder;
    QString m_output;
    QString m_error;
    int m_exitCode = 0;
};
