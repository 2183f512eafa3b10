#include "LinuxShell.h"

#include "DesktopEntry.h"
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
    const LaunchPlan plan = planner().plan(request);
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
    case LaunchPlan::Kind::StartEntry:
        if (const Result launched = DesktopEntry::load(plan.program).launch(plan.folder, m_environment, plan.documents);
            launched.failed())
            m_errors.showError(launched.error());
        break;
    }
}

QString LinuxShell::explain(const LaunchRequest& request) const
{
    const LaunchPlan plan = planner(DesktopQuery::Skip).plan(request);
    if (plan.kind != LaunchPlan::Kind::StartEntry)
        return describe(plan);
    const DesktopEntry entry = DesktopEntry::load(plan.program);
    return entry.isValid() ? QStringLiteral("%1 (%2)").arg(entry.name(), entry.commandLine()) : entry.error();
}

bool LinuxShell::takesDocuments(const LaunchRequest& request) const
{
    const LaunchPlan::Kind kind = planner(DesktopQuery::Skip).plan(request).kind;
    return kind == LaunchPlan::Kind::StartProgram || kind == LaunchPlan::Kind::StartEntry;
}

// An entry's own Icon; for a plain program the Icon of an installed entry
// that runs it, else its name for the icon theme to find.
QString LinuxShell::iconName(const LaunchRequest& request) const
{
    const LaunchPlan plan = planner(DesktopQuery::Skip).plan(request);
    if (plan.kind == LaunchPlan::Kind::StartEntry)
        return DesktopEntry::load(plan.program).iconName();
    if (plan.kind != LaunchPlan::Kind::StartProgram)
        return {};
    if (const QString icon = DesktopEntry::forProgram(plan.program).iconName(); !icon.isEmpty())
        return icon;
    return QFile::decodeName(plan.program.mid(plan.program.lastIndexOf('/') + 1));
}

LaunchPlanner LinuxShell::planner(DesktopQuery query) const
{
    QByteArray home = m_environment.value("HOME");
    if (home.isEmpty())
        home = QFile::encodeName(QDir::homePath());
    return LaunchPlanner({m_environment, home, QFile::encodeName(QDir::currentPath()),
                          query == DesktopQuery::Ask ? m_opener.hasDefaultFileManager : nullptr});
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
    if (const Result started = process.start(); started.failed())
        m_errors.showError(started.error());
}
