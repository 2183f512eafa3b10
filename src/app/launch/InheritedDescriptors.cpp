/*
 * Marks every descriptor from 3 upward close-on-exec with a single close_range call. Where the
 * kernel refuses that call, it sets FD_CLOEXEC on each open descriptor below the open-file limit,
 * walking at most 65536.
 */
#include "InheritedDescriptors.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

void markInheritedDescriptorsCloseOnExec()
{
    constexpr unsigned kFirst = 3;
    if (::syscall(SYS_close_range, kFirst, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
    // Kernels before 5.11: walk the descriptor table.
    rlimit limit{};
    // Caps the walk when the soft limit is huge or unlimited, so the loop stays short.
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
