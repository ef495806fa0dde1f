#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>

/// A one-page HTTP server on 127.0.0.1 for tests of the update check. It answers every
/// request with the configured status and body, or stays silent.
class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    LocalHttpServer();
    /// "http://127.0.0.1:PORT", for VUMA_SITE.
    QString address() const;

    void answer(int status, const QByteArray& body) {
        m_status = status;
        m_body = body;
        m_silent = false;
    }
    /// Accepts connections and reads requests, but never answers.
    void staySilent() { m_silent = true; }
    /// Answers with a status line and then header lines without end, as fast as they are read.
    void floodHeaders() { m_flood = true; }
    /// Answers "100 Continue" again and again, as fast as they are read, never the real answer.
    void floodInterimAnswers() { m_interim = true; }

    /// The request paths received, in order.
    const QList<QByteArray>& paths() const { return m_paths; }

private:
    void serve(QTcpSocket* socket);

    QTcpServer m_server;
    int m_status = 200;
    QByteArray m_body;
    bool m_silent = false;
    bool m_flood = false;
    bool m_interim = false;
    QList<QByteArray> m_paths;
};

/// Sets VUMA_SITE for the lifetime of the object.
class SiteOverride {
public:
    explicit SiteOverride(const QString& address);
    ~SiteOverride();

private:
    QByteArray m_old;
    bool m_had;
};
