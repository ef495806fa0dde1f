/*
 * Answers HTTP requests for tests on a loopback port that the system chooses. Each accepted socket
 * is parented to the server, and each of its reads calls serve. serve gathers the request until
 * the blank line that ends the headers, then records the path. It then stays silent, floods header
 * or interim lines, or sends the configured status and body. SiteOverride sets VUMA_SITE while it
 * lives, then restores the old value or unsets it.
 */
#include "common/localhttpserver.h"

#include <QHostAddress>
#include <QTcpSocket>

LocalHttpServer::LocalHttpServer() {
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        }
    });
}

QString LocalHttpServer::address() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void LocalHttpServer::serve(QTcpSocket* socket) {
    // A request can arrive over several reads, so the part read so far is kept in a property on
    // the socket.
    QByteArray request = socket->property("request").toByteArray() + socket->readAll();
    socket->setProperty("request", request);
    if (!request.contains("\r\n\r\n")) return;
    // The path is the second space-separated word of the request line.
    m_paths << request.split(' ').value(1);
    if (m_silent) return;
    if (m_flood || m_interim) {
        QByteArray lines;
        for (int i = 0; i < 1024; ++i)
            lines += m_interim ? QByteArray("HTTP/1.1 100 Continue\r\n\r\n")
                               : QByteArray("X-Pad: aaaaaaaaaaaaaaaa\r\n");
        // Each block written queues another 1024 lines, but only while less than 64 KiB is
        // pending. The output never ends, yet memory stays bounded.
        auto more = [socket, lines] {
            if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 64 * 1024)
                socket->write(lines);
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, more);
        if (m_flood) socket->write("HTTP/1.1 200 OK\r\n");
        more();
        return;
    }
    QByteArray response = "HTTP/1.1 " + QByteArray::number(m_status) + " Status\r\n" +
                          "Content-Type: text/html\r\nConnection: close\r\nContent-Length: " +
                          QByteArray::number(m_body.size()) + "\r\n\r\n" + m_body;
    socket->write(response);
    socket->disconnectFromHost();
}

SiteOverride::SiteOverride(const QString& address)
    : m_old(qgetenv("VUMA_SITE")), m_had(qEnvironmentVariableIsSet("VUMA_SITE")) {
    qputenv("VUMA_SITE", address.toUtf8());
}

SiteOverride::~SiteOverride() {
    if (m_had)
        qputenv("VUMA_SITE", m_old);
    else
        qunsetenv("VUMA_SITE");
}
