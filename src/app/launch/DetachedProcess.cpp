#include "DetachedProcess.h"

#include "InheritedDescriptors.h"
#include "result/SystemError.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

// What the started process tells the launcher when it cannot run the program.
struct ChildFailure {
    enum Step : int { EnterFolder, Exec, Fork };
    int step;
    int error;
};

// A null-terminated array of C strings over byte strings that outlive it.
class CStrings {
public:
    explicit CStrings(const QList<QByteArray>& strings)
        : m_strings(strings)
    {
        for (QByteArray& s : m_strings)
            m_pointers.push_back(s.data());
        m_pointers.push_back(nullptr);
    }
    char* const* data() const { return m_pointers.data(); }

private:
    QList<QByteArray> m_strings;
    std::vector<char*> m_pointers;
};

// Between fork and exec only async-signal-safe calls may be made.
[[noreturn]] void report(int fd, ChildFailure::Step step)
{
    const ChildFailure failure{step, errno};
    [[maybe_unused]] const ssize_t written = ::write(fd, &failure, sizeof failure);
    ::_exit(127);
}

// The program's own process, a grandchild of the launcher, so that init and
// not the launcher reaps it.
[[noreturn]] void runProgram(int failureFd, const char* folder, const char* program, char* const* argv,
                             char* const* envp)
{
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::signal(SIGPIPE, SIG_DFL);
    if (::chdir(folder) != 0)
        report(failureFd, ChildFailure::EnterFolder);
    // Marked close-on-exec rather than closed, so that the failure pipe
    // still works until the exec succeeds.
    markInheritedDescriptorsCloseOnExec();
    ::execve(program, argv, envp);
    report(failureFd, ChildFailure::Exec);
}

QString describe(const DetachedProcess& process, const ChildFailure& failure)
{
    const QString reason = systemError(failure.error);
    switch (failure.step) {
    case ChildFailure::EnterFolder:
        return QCoreApplication::translate(
            "DetachedProcess", "Cannot start \"%1\": cannot enter the folder \"%2\": %3.")
            .arg(QFile::decodeName(process.program), QFile::decodeName(process.folder), reason);
    case ChildFailure::Fork:
        return QCoreApplication::translate("DetachedProcess", "Cannot start \"%1\": no new process: %2.")
            .arg(QFile::decodeName(process.program), reason);
    default:
        return QCoreApplication::translate("DetachedProcess", "Cannot start \"%1\": %2.")
            .arg(QFile::decodeName(process.program), reason);
    }
}

} // namespace

Result<void> DetachedProcess::start() const
{
    // Everything the child needs is made before the fork: it may not allocate.
    const QByteArray& programPath = program;
    const QByteArray& folderPath = folder;
    const CStrings argv(QList<QByteArray>{program} + arguments);
    const CStrings envp(environment.entries());

    int failurePipe[2];
    if (::pipe2(failurePipe, O_CLOEXEC) != 0)
        return Result<void>::failure(describe(*this, {ChildFailure::Fork, errno}));
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(failurePipe[0]);
        ::setsid();
        const pid_t grandchild = ::fork();
        if (grandchild == 0)
            runProgram(failurePipe[1], folderPath.constData(), programPath.constData(), argv.data(), envp.data());
        if (grandchild < 0)
            report(failurePipe[1], ChildFailure::Fork);
        ::_exit(0);
    }
    const int forkError = errno;
    ::close(failurePipe[1]);
    if (child < 0) {
        ::close(failurePipe[0]);
        return Result<void>::failure(describe(*this, {ChildFailure::Fork, forkError}));
    }
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    // The pipe closes on a successful exec and carries the failure otherwise.
    ChildFailure failure{};
    ssize_t count = 0;
    while ((count = ::read(failurePipe[0], &failure, sizeof failure)) < 0 && errno == EINTR) {
    }
    ::close(failurePipe[0]);
    return count == sizeof failure ? Result<void>::failure(describe(*this, failure)) : Result<void>::success();
}
