#pragma once

#include "Result.h"

#include <QByteArray>
#include <QHash>
#include <QObject>

class QSocketNotifier;

// The running launcher's end of the hand-over: listens on the guard's socket
// and, for each later start's request, emits `summoned` with that start's
// activation token, then answers that it is done. A plain local socket
// watched by the event loop: Qt's own local sockets would bring Qt Network
// and its Kerberos and proxy libraries into every start.
class InstanceServer : public QObject {
    Q_OBJECT

public:
    explicit InstanceServer(QObject* parent = nullptr);
    ~InstanceServer() override;

    // Listens on `serverName` (a socket path), first removing a socket left by
    // a launcher that was killed (the caller holds the folder's lock, so no
    // live launcher owns it). Only the same user may connect.
    Result listen(const QString& serverName);

signals:
    void summoned(const QByteArray& activationToken);

private:
    struct Peer {
        QSocketNotifier* notifier;
        QByteArray received;
    };

    void accept();
    void readRequest(int fd);
    void drop(int fd);

    int m_listener = -1;
    QString m_path;
    QSocketNotifier* m_notifier = nullptr;
    QHash<int, Peer> m_peers;
};
