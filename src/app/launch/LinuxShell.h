#pragma once

#include "DesktopOpener.h"
#include "Shell.h"

#include <QProcessEnvironment>

class ErrorReporter;
struct LaunchPlan;

// The shell layer on Linux. Programs start as processes of their own, never
// through a shell command line: detached (so no zombie is left to the
// launcher), in their working folder, with the user's environment and no file
// descriptor of the launcher beyond standard input, output and error. What
// cannot be started is reported, naming what was tried.
class LinuxShell final : public Shell {
public:
    LinuxShell(ErrorReporter& errors, QProcessEnvironment childEnvironment,
               DesktopOpener opener = DesktopOpener::system());

    void execute(const LaunchRequest& request) override;

private:
    void startProgram(const LaunchPlan& plan);

    ErrorReporter& m_errors;
    QProcessEnvironment m_environment;
    DesktopOpener m_opener;
};
