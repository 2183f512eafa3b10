/*
 * Implements Shell on Linux. Each entry point builds a fresh LaunchPlanner from the child
 * environment, the home folder and the current folder, then plans the request. execute() carries
 * the plan out, while explain, takesDocuments and iconName only inspect it. Carrying out
 * dispatches on the plan's kind to a carryOut overload: it starts a detached process, launches a
 * desktop entry, or hands a URL to the opener. Every failure goes to the ErrorReporter. The
 * inspecting methods build their planner without asking the desktop about a default file manager.
 */
#include "LinuxShell.h"

#include "DesktopEntry.h"
#include "DetachedProcess.h"
#include "ErrorReporter.h"
#include "LaunchPlanner.h"
#include "LaunchRequest.h"

#include <QCoreApplication>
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
    // With DesktopQuery::Ask, planning may ask the desktop whether a default file manager exists.
    const Result<LaunchPlan> plan = planner().plan(request);
    if (plan.failed()) {
        m_errors.showError(plan.error());
        return;
    }
    // std::visit calls the carryOut overload that matches the plan's alternative.
    std::visit([this](const auto& step) { carryOut(step); }, plan.value());
}

QString LinuxShell::explain(const LaunchRequest& request) const
{
    const Result<LaunchPlan> plan = planner(DesktopQuery::Skip).plan(request);
    if (plan.failed())
        return plan.error();
    const auto* startEntry = std::get_if<StartEntry>(&plan.value());
    if (!startEntry)
        return describe(plan.value());
    const DesktopEntry entry = DesktopEntry::load(startEntry->pathOrId);
    // Shows the entry's name and command line, or the reason it could not be loaded.
    return entry.isValid() ? QStringLiteral("%1 (%2)").arg(entry.name(), entry.commandLine()) : entry.error();
}

bool LinuxShell::takesDocuments(const LaunchRequest& request) const
{
    const Result<LaunchPlan> plan = planner(DesktopQuery::Skip).plan(request);
    // A failed plan or an OpenUrl plan answers false. A program or a desktop entry answers true.
    return plan.succeeded() && !std::holds_alternative<OpenUrl>(plan.value());
}

// An entry's own Icon; for a plain program the Icon of an installed entry
// that runs it, else its name for the icon theme to find.
QString LinuxShell::iconName(const LaunchRequest& request) const
{
    const Result<LaunchPlan> plan = planner(DesktopQuery::Skip).plan(request);
    if (plan.failed())
        return {};
    if (const auto* entry = std::get_if<StartEntry>(&plan.value()))
        return DesktopEntry::load(entry->pathOrId).iconName();
    const auto* start = std::get_if<StartProgram>(&plan.value());
    if (!start)
        return {};
    if (const QString icon = DesktopEntry::forProgram(start->program).iconName(); !icon.isEmpty())
        return icon;
    // Example: "/usr/bin/gimp" gives "gimp". With no slash, lastIndexOf returns -1, so the whole
    // name is used.
    return QFile::decodeName(start->program.mid(start->program.lastIndexOf('/') + 1));
}

LaunchPlanner LinuxShell::planner(DesktopQuery query) const
{
    // HOME comes from the child environment, so ~ means what the started program would see. The
    // process's own home folder is used when HOME is unset or empty.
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
        m_errors.showError(
            QCoreApplication::translate("LinuxShell", "Cannot open \"%1\": it is not a valid web address.")
                .arg(address));
        return;
    }
    carryOut(OpenUrl{url});
}

void LinuxShell::carryOut(const OpenUrl& open)
{
    if (!m_opener.openUrl(open.url)) {
        m_errors.showError(QCoreApplication::translate("LinuxShell", "No application could be started to open \"%1\".")
                               .arg(open.url.toDisplayString()));
    }
}

void LinuxShell::carryOut(const StartProgram& start)
{
    // The started program gets the held child environment, not the launcher's own.
    const DetachedProcess process{start.program, start.arguments, start.folder, m_environment};
    if (const Result<void> started = process.start(); started.failed())
        m_errors.showError(started.error());
}

void LinuxShell::carryOut(const StartEntry& start)
{
    if (const Result<void> launched = DesktopEntry::load(start.pathOrId).launch(start.folder, m_environment, start.documents);
        launched.failed())
        m_errors.showError(launched.error());
}
