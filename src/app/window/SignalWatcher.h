#pragma once

#include <QObject>

#include <initializer_list>

class QSocketNotifier;

// Turns POSIX signals into a Qt signal on the GUI thread. The handler only
// writes the signal number into a pipe (async-signal-safe); the event loop
// reads it and emits `received`. One watcher per process.
class SignalWatcher : public QObject {
    Q_OBJECT

public:
    explicit SignalWatcher(std::initializer_list<int> signalNumbers, QObject* parent = nullptr);
    ~SignalWatcher() override;

signals:
    void received(int signalNumber);

private:
    static void handle(int signalNumber);
    void readPending();

    QList<int> m_signals;
    QSocketNotifier* m_notifier = nullptr;
    int m_readEnd = -1;
};
