#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

/// One HTTP GET whose body comes back as text, or as the empty text on any failure: no answer
/// within the time-out, a network error, a status other than 2xx, a response head over 16 KiB,
/// a body over the size limit. Runs on the event loop, so a window that waits for it keeps
/// painting; the time-out covers the whole exchange, the response head included.
///
/// The exchange is our own small HTTP/1.1 client on QTcpSocket (QSslSocket for https), in this
/// thread: QNetworkAccessManager reads a response head byte by byte on a thread of its own,
/// without a size limit, and a server flooding header lines keeps that thread busy; tearing the
/// manager down then waits seconds for it, whatever the deadline said.
class WebGetText : public QObject {
    Q_OBJECT
public:
    struct Limits {
        int timeoutMs = 10000;
        qint64 maxBytes = 4096;
    };
    /// The most a response head (status line and header fields) may take.
    static constexpr qsizetype kMaxHeadBytes = 16 * 1024;

    explicit WebGetText(QObject* parent = nullptr);
    ~WebGetText() override;

    void start(const QUrl& url, Limits limits);
    bool isRunning() const { return m_socket != nullptr; }
    /// Why the last exchange gave the empty text ("Connection refused", "the server answered
    /// 404 Not Found", "no answer within 10 s", ...); empty after a success.
    QString errorText() const { return m_error; }

Q_SIGNALS:
    /// Emitted once per start; body is empty on failure.
    void finished(const QString& body);

private:
    enum class Stage { Head, Body, ChunkSize, ChunkData };

    void connectTo(const QUrl& url);
    void sendRequest();
    void readResponse();
    /// Works through the bytes received so far; false once the exchange has finished.
    bool process();
    /// Takes the status line and header fields; false once the exchange has finished or moved.
    bool takeHead(const QByteArray& head);
    bool takeBody();
    void remoteClosed();
    void finish(bool ok, const QString& why = QString());
    QString tooLong() const;

    QTimer m_deadline;
    QPointer<QTcpSocket> m_socket;
    QUrl m_url;
    Limits m_limits;
    int m_redirects = 0;
    int m_interimAnswers = 0;
    Stage m_stage = Stage::Head;
    QByteArray m_in;  // received, not yet taken
    QByteArray m_body;
    qint64 m_contentLength = -1;  // -1: the body ends when the server closes
    qint64 m_chunkLeft = 0;
    QString m_error;
};
