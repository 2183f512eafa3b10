#pragma once

#include "RequestReader.h"
#include "result/Result.h"

#include <QByteArray>
#include <QHash>
#include <QObject>

class QSocketNotifier;

// How much the hand-over lets a peer take. A later start sends its one line
// at once; a peer that holds connections open without a request, or opens
// many, is not a later start and must not use up the launcher's descriptors.
struct HandOverLimits {
    int requestWithinMs = 2000; // a peer silent for longer is dropped
    int mostPeers = 16;         // more wait in the listen queue until one goes
    int pauseAfterFailureMs = 500; // accepting again after the system refused
};

// The running launcher's end of the hand-over: listens on the guard's socket
// and, for each later start's request, emits `summoned` with that start's
// activation token, then answers that it is done. A plain local socket
// watched by the event loop: Qt's own local sockets would bring Qt Network
// and its Kerberos and proxy libraries into every start.
class InstanceServer : public QObject {
    Q_OBJECT

public:
    explicit InstanceServer(HandOverLimits limits = {}, QObject* parent = nullptr);
    ~InstanceServer() override;

    // Listens on `serverName` (a socket path in a folder of this user's
    // alone, which is checked first), first removing a socket left by a
    // launcher that was killed (the caller holds the folder's lock, so no
    // live launcher owns it). Only the same user may connect.
    Result<void> listen(const QString& serverName);

    qsizetype peerCount() const { return m_peers.size(); }

signals:
    void summoned(const QByteArray& activationToken);

private:
    struct Peer {
        QSocketNotifier* notifier;
        RequestReader request;
    };

    void accept();
    void addPeer(int fd);
    void readRequest(int fd);
    void drop(int fd);
    void pauseAccepting(int forMs);
    void resumeAccepting();

    HandOverLimits m_limits;
    int m_listener = -1;
    QString m_path;
    QSocketNotifier* m_notifier = nullptr;
    QHash<int, Peer> m_peers;
    bool m_paused = false;
};
