#pragma once

#include <QFile>
#include <QString>

#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/un.h>

// The address of a local stream socket at `path`; nothing when the path is
// too long for one (108 bytes on Linux).
inline std::optional<sockaddr_un> UnixSocketAddress(const QString& path)
{
    const QByteArray bytes = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || size_t(bytes.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    return address;
}
