#pragma once

// What the launch tests need to see a started program: a script that records
// how it ran, and the zombies left behind.

#include "support/TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <chrono>
#include <thread>
#include <unistd.h>

// A descriptor the test leaves open across exec, as a careless library might.
inline constexpr int kLeakedFd = 47;

// The processes that are children of this one and have ended unreaped.
inline int zombieChildren()
{
    int zombies = 0;
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        const QByteArray stat = readFile(processes.next() + QStringLiteral("/stat"));
        const qsizetype afterName = stat.lastIndexOf(')');
        if (afterName < 0)
            continue;
        const QList<QByteArray> fields = stat.mid(afterName + 2).split(' ');
        if (fields.size() > 1 && fields[0] == "Z" && fields[1].toInt() == ::getpid())
            ++zombies;
    }
    return zombies;
}

// An executable at `path` that writes, to `out`, its tag, working folder,
// arguments, two variables, whether descriptor kLeakedFd reached it, and its
// arguments one by one in brackets.
inline void writeRecorder(const QString& path, const QString& tag, const QString& out)
{
    writeFile(path, QStringLiteral("#!/bin/sh\n"
                                   "{\n"
                                   "  echo \"tag=%1\"\n"
                                   "  echo \"folder=$(pwd -P)\"\n"
                                   "  echo \"args=$*\"\n"
                                   "  echo \"autostart=${DESKTOP_AUTOSTART_ID-unset}\"\n"
                                   "  echo \"user=${DOCKRUNNER_TEST_USER-unset}\"\n"
                                   "  if [ -e /proc/$$/fd/%2 ]; then echo leaked=yes; else echo leaked=no; fi\n"
                                   "  printf 'argv='; for a in \"$@\"; do printf '[%s]' \"$a\"; done; echo\n"
                                   "} > '%3.part' && /bin/mv '%3.part' '%3'\n")
                        .arg(tag)
                        .arg(kLeakedFd)
                        .arg(out)
                        .toUtf8());
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// What the started program recorded, or an empty list when none ran in time.
inline QStringList recorded(const QString& out)
{
    for (int i = 0; i < 500 && !QFile::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return QString::fromUtf8(readFile(out)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}
