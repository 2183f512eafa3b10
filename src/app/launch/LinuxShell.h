#pragma once

#include "DesktopOpener.h"
#include "Shell.h"

#include <QProcessEnvironment>

class ErrorReporter;
struct LaunchPlan;

// The shell layer on Linux: decides what a request means (LaunchPlanner),
// starts programs as detached processes of their own (DetachedProcess) and
// hands addresses and documents to the desktop's opener. What cannot be done
// is reported, naming what was tried.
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
