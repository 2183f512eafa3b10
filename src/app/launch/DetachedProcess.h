#pragma once

#include "Environment.h"
#include "result/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A program to start as a process of its own, never through a shell: in a
// session of its own, in its working folder, with exactly this environment and
// no file descriptor of the launcher beyond standard input, output and error.
// The launcher does not wait for it and leaves no zombie behind. (QProcess
// cannot do all of this in Qt 6.4: its startDetached ignores the child-process
// modifier, so descriptors the launcher holds would leak into the program.)
struct DetachedProcess {
    // Bytes, as the system takes them: a path need not be text.
    QByteArray program; // a path; no search is done here
    QList<QByteArray> arguments;
    QByteArray folder;
    Environment environment;

    // Succeeds when the program is running.
    Result<void> start() const;
};
