#include "InstanceServer.h"

#include "HandOver.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace {

// A request is one short line; a peer that sends more is not a launcher.
constexpr qint64 kLongestRequest = 1024;

} // namespace

InstanceServer::InstanceServer(QObject* parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    // Only the same user's launcher may summon the window.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceServer::accept);
}

QString InstanceServer::listen(const QString& serverName)
{
    QLocalServer::removeServer(serverName);
    if (!m_server->listen(serverName))
        return m_server->errorString();
    return {};
}

void InstanceServer::accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
    }
}

void InstanceServer::readRequest(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kLongestRequest)
            socket->abort();
        return;
    }
    const QByteArray line = socket->readLine(kLongestRequest).chopped(1);
    const std::optional<QByteArray> token = HandOver::tokenOf(line);
    if (!token) {
        socket->abort();
        return;
    }
    emit summoned(*token);
    socket->write(HandOver::kDone.toByteArray());
    socket->disconnectFromServer();
}
