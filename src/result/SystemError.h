#pragma once

#include <QString>

#include <cerrno>
#include <cstring>

// A system call's error number in the words the user is shown, in the
// user's language as the C library words it.
inline QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The error of the system call that failed last on this thread: read before
// anything else can change errno.
inline QString lastSystemError()
{
    return systemError(errno);
}
