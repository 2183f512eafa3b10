/*
 * Turns POSIX signals into a Qt signal through a pipe. The handler writes the signal number as one
 * byte into a non-blocking pipe. A socket notifier on the read end wakes the event loop, and
 * readPending emits received for each byte. Only one watcher may exist at a time, because the
 * write end is global.
 */
#include "SignalWatcher.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

volatile sig_atomic_t g_writeEnd = -1;

} // namespace

SignalWatcher::SignalWatcher(std::initializer_list<int> signalNumbers, QObject* parent)
    : QObject(parent)
    , m_signals(signalNumbers)
{
    Q_ASSERT(g_writeEnd < 0);
    int ends[2];
    // Without a pipe no handlers are installed, so the listed signals keep their default action.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("Dockrunner: no pipe for signals; they end the program without saving");
        return;
    }
    m_readEnd = ends[0];
    g_writeEnd = ends[1];
    m_notifier = new QSocketNotifier(m_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalWatcher::readPending);

    struct sigaction action {};
    action.sa_handler = &SignalWatcher::handle;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls that the signal interrupts resume.
    action.sa_flags = SA_RESTART;
    for (int number : m_signals)
        ::sigaction(number, &action, nullptr);
}

SignalWatcher::~SignalWatcher()
{
    if (m_readEnd < 0)
        return;
    for (int number : m_signals)
        ::signal(number, SIG_DFL);
    ::close(g_writeEnd);
    g_writeEnd = -1;
    ::close(m_readEnd);
}

void SignalWatcher::handle(int signalNumber)
{
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds enough to wake the reader.
    [[maybe_unused]] const ssize_t written = ::write(g_writeEnd, &byte, 1);
    errno = savedErrno;
}

void SignalWatcher::readPending()
{
    unsigned char bytes[64];
    ssize_t count = 0;
    while ((count = ::read(m_readEnd, bytes, sizeof bytes)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            emit received(bytes[i]);
    }
}
