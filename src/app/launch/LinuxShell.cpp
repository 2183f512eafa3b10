#include "LinuxShell.h"

#include "ErrorReporter.h"
#include "LaunchPlanner.h"
#include "LaunchRequest.h"

#include <QDir>
#include <QProcess>

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Runs in the child between fork and exec: async-signal-safe calls only.
// Descriptors are marked close-on-exec rather than closed, so that the pipe
// through which QProcess learns of a failed exec still works.
void markInheritedDescriptorsCloseOnExec()
{
    constexpr unsigned kFirst = 3;
    if (::syscall(SYS_close_range, kFirst, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    // Kernels before 5.11: walk the descriptor table.
    rlimit limit{};
    constexpr rlim_t kWalkAtMost = 1 << 16;
    const rlim_t end = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < kWalkAtMost
        ? limit.rlim_cur
        : kWalkAtMost;
    for (int fd = kFirst; rlim_t(fd) < end; ++fd) {
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0)
            ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

} // namespace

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
    QProcess process;
    process.setProgram(plan.program);
    process.setArguments(plan.arguments);
    process.setWorkingDirectory(plan.folder);
    process.setProcessEnvironment(m_environment);
    process.setChildProcessModifier(markInheritedDescriptorsCloseOnExec);
    if (!process.startDetached())
        m_errors.showError(QStringLiteral("Cannot start \"%1\": %2.").arg(plan.program, process.errorString()));
}
