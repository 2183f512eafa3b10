#include "LinuxShell.h"

#include "DetachedProcess.h"
#include "ErrorReporter.h"
#include "LaunchPlanner.h"
#include "LaunchRequest.h"

#include <QDir>
#include <QFile>
#include <QUrl>

LinuxShell::LinuxShell(ErrorReporter& errors, Environment childEnvironment, DesktopOpener opener)
    : m_errors(errors)
    , m_environment(std::move(childEnvironment))
    , m_opener(std::move(opener))
{
}

void LinuxShell::execute(const LaunchRequest& request)
{
    const QByteArray homeBytes = m_environment.value("HOME");
    const QString home = homeBytes.isEmpty() ? QDir::homePath() : QFile::decodeName(homeBytes);
    const LaunchPlanner planner({QFile::decodeName(m_environment.value("PATH")), home, QDir::currentPath(),
                                 m_opener.hasDefaultFileManager});
    const LaunchPlan plan = planner.plan(request);
    switch (plan.kind) {
    case LaunchPlan::Kind::Fail:
        m_errors.showError(plan.error);
        break;
    case LaunchPlan::Kind::OpenUrl:
        openUrl(plan.url);
        break;
    case LaunchPlan::Kind::StartProgram:
        startProgram(plan);
        break;
    }
}

void LinuxShell::openAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    // User information in a site's address ("www.@evil.example") hides the
    // host it really names: no site of the list needs it.
    if (!url.isValid() || url.isRelative() || !url.userInfo().isEmpty()) {
        m_errors.showError(QStringLiteral("Cannot open \"%1\": it is not a valid web address.").arg(address));
        return;
    }
    openUrl(url);
}

void LinuxShell::openUrl(const QUrl& url)
{
    if (!m_opener.openUrl(url)) {
        m_errors.showError(
            QStringLiteral("No application could be started to open \"%1\".").arg(url.toDisplayString()));
    }
}

void LinuxShell::startProgram(const LaunchPlan& plan)
{
    const DetachedProcess process{plan.program, plan.arguments, plan.folder, m_environment};
    if (const QString error = process.start(); !error.isEmpty())
        m_errors.showError(error);
}
