#pragma once

#include <sys/socket.h>
#include <unistd.h>

// Whether the process at the other end of a connected local socket runs as
// this user: the kernel's word, whatever the socket file's mode says and
// however the file system treats it.
inline bool peerIsThisUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}
