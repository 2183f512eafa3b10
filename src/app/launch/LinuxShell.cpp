#include "LinuxShell.h"

#include "DetachedProcess.h"
#include "ErrorReporter.h"
#include "LaunchPlanner.h"
#include "LaunchRequest.h"

#include <QDir>

LinuxShell::LinuxShell(ErrorReporter& errors, QProcessEnvironment childEnvironment, DesktopOpener opener)
    : m_errors(errors)
    , m_environment(std::move(childEnvironment))
    , m_opener(std::move(opener))
{
}

void LinuxShell::execute(const LaunchRequest& request)
{
    const QString home = m_environment.value(QStringLiteral("HOME"), QDir::homePath());
    const LaunchPlanner planner({m_environment.value(QStringLiteral("PATH")), home, QDir::currentPath(),
                                 m_opener.hasDefaultFileManager});
    const LaunchPlan plan = planner.plan(request);
    switch (plan.kind) {
    case LaunchPlan::Kind::Fail:
        m_errors.showError(plan.error);
        break;
    case LaunchPlan::Kind::OpenUrl:
        if (!m_opener.openUrl(plan.url)) {
            m_errors.showError(QStringLiteral("No application could be started to open \"%1\".")
                                   .arg(plan.url.toDisplayString()));
        }
        break;
    case LaunchPlan::Kind::StartProgram:
        startProgram(plan);
        break;
    }
}

void LinuxShell::startProgram(const LaunchPlan& plan)
{
    const DetachedProcess process{plan.program, plan.arguments, plan.folder, m_environment};
    if (const QString error = process.start(); !error.isEmpty())
        m_errors.showError(error);
}
