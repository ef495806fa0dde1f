#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

/// One HTTP GET whose body comes back as text, or as the empty text on any failure: no answer
/// within the time-out, a network error, a status other than 2xx, a body over the size limit.
/// Runs on the event loop, so a window that waits for it keeps painting.
class WebGetText : public QObject {
    Q_OBJECT
public:
    struct Limits {
        int timeoutMs = 10000;
        qint64 maxBytes = 4096;
    };
    explicit WebGetText(QObject* parent = nullptr);
    ~WebGetText() override;

    void start(const QUrl& url, Limits limits);
    bool isRunning() const { return m_reply != nullptr; }

Q_SIGNALS:
    /// Emitted once per start; body is empty on failure.
    void finished(const QString& body);

private:
    void readBody();
    void finish(bool ok);

    QNetworkAccessManager m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer m_deadline;
    QByteArray m_body;
    qint64 m_maxBytes = 0;
    bool m_tooLarge = false;
};
