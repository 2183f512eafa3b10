#pragma once

#include <QByteArray>
#include <QObject>

class QLocalServer;
class QLocalSocket;

// The running launcher's end of the hand-over: listens on the guard's socket
// and, for each later start's request, emits `summoned` with that start's
// activation token, then answers that it is done.
class InstanceServer : public QObject {
    Q_OBJECT

public:
    explicit InstanceServer(QObject* parent = nullptr);

    // Listens on `serverName`, first removing a socket left by a launcher that
    // was killed (the caller holds the folder's lock, so no live launcher owns
    // it). Returns the error, empty on success.
    QString listen(const QString& serverName);

signals:
    void summoned(const QByteArray& activationToken);

private:
    void accept();
    void readRequest(QLocalSocket* socket);

    QLocalServer* m_server;
};
