#pragma once

#include "DesktopOpener.h"
#include "Environment.h"
#include "LaunchPlan.h"
#include "Shell.h"

class ErrorReporter;
class LaunchPlanner;

// The shell layer on Linux: decides what a request means (LaunchPlanner),
// starts programs as detached processes of their own (DetachedProcess) and
// hands addresses and documents to the desktop's opener. What cannot be done
// is reported, naming what was tried.
class LinuxShell final : public Shell {
public:
    LinuxShell(ErrorReporter& errors, Environment childEnvironment,
               DesktopOpener opener = DesktopOpener::system());

    void execute(const LaunchRequest& request) override;
    void openAddress(const QString& address) override;
    QString explain(const LaunchRequest& request) const override;
    QString iconName(const LaunchRequest& request) const override;

private:
    // Hints and icons must not wait for the desktop's answer (a process of
    // its own): they name the stand-in program instead.
    enum class DesktopQuery { Ask, Skip };
    LaunchPlanner planner(DesktopQuery query = DesktopQuery::Ask) const;
    // What a plan comes to: each kind reports its own failure.
    void carryOut(const StartProgram& start);
    void carryOut(const StartEntry& start);
    void carryOut(const OpenUrl& open);

    ErrorReporter& m_errors;
    Environment m_environment;
    DesktopOpener m_opener;
};
