// The launcher as a whole program: what it was handed by whoever started it
// must not reach the programs it starts, whichever way it starts them.

#include "support/TestFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kInheritedFd = 47;
constexpr long kCloseOnExec = 02000000; // O_CLOEXEC as /proc shows it

// The descriptor's flags in the running launcher, -1 while it has none such.
long flagsIn(pid_t pid, int fd)
{
    const QByteArray info = readFile(QStringLiteral("/proc/%1/fdinfo/%2").arg(pid).arg(fd));
    for (const QByteArray& line : info.split('\n')) {
        if (line.startsWith("flags:"))
            return line.mid(6).trimmed().toLong(nullptr, 8);
    }
    return -1;
}

TEST(InheritedDescriptors, AreMarkedCloseOnExecAtStart)
{
    QTemporaryDir folder;
    const int devNull = ::open("/dev/null", O_RDONLY);
    ASSERT_EQ(::dup2(devNull, kInheritedFd), kInheritedFd);
    ::close(devNull);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, QFile::encodeName(folder.path()).constData());
    char program[] = DOCKRUNNER_PROGRAM;
    char* argv[] = {program, nullptr};
    pid_t pid = -1;
    ASSERT_EQ(::posix_spawn(&pid, program, &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(kInheritedFd);

    long flags = -1;
    for (int i = 0; i < 500 && (flags < 0 || !(flags & kCloseOnExec)); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        flags = flagsIn(pid, kInheritedFd);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    EXPECT_GE(flags, 0) << "the launcher closed the descriptor instead of keeping it from its children";
    EXPECT_TRUE(flags & kCloseOnExec) << "flags " << std::oct << flags;
}

} // namespace
