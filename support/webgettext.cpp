/*
 * Performs one HTTP/1.1 GET over a QTcpSocket or QSslSocket and delivers the body as text through
 * the finished signal. start arms one deadline for the whole exchange and calls connectTo, which
 * builds the socket. Once the socket is connected or encrypted, sendRequest writes the request,
 * and each readyRead appends to m_in and runs process. process is a state machine over the Head,
 * Body, ChunkSize and ChunkData stages. takeHead parses the status and header fields, follows a
 * redirect by calling connectTo again, and picks the body stage. Every ending goes through finish,
 * which does nothing once m_socket is null, so a second ending is ignored.
 */
#include "support/webgettext.h"

#include <QSslSocket>
#include <QTcpSocket>

namespace {
// What the socket may hold unread: each pass over the received bytes stays short.
constexpr qint64 kSocketBufferBytes = 64 * 1024;
// The longest chunk-size line held without a line feed before the chunks are judged damaged.
constexpr qsizetype kMaxChunkSizeLine = 1024;
constexpr int kMaxRedirects = 5;
// A server may send a few "100 Continue" heads before its answer; one that sends nothing else
// would keep the reading busy until the deadline.
constexpr int kMaxInterimAnswers = 8;

QString damagedChunksText() { return WebGetText::tr("the answer's chunks are damaged"); }

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The end of the response head (the empty line after the header fields), its length in
// *terminator; -1 when it has not arrived yet. Bare line feeds are taken too.
qsizetype headEnd(const QByteArray& bytes, qsizetype* terminator) {
    // Whichever terminator comes first wins: in "A\n\nB\r\n\r\n", lf is 1 and crlf is later, so
    // the head ends at 1 with a 2-byte terminator. When neither is found, lf is -1 and that is
    // returned.
    const qsizetype crlf = bytes.indexOf("\r\n\r\n");
    const qsizetype lf = bytes.indexOf("\n\n");
    if (crlf >= 0 && (lf < 0 || crlf < lf)) {
        *terminator = 4;
        return crlf;
    }
    *terminator = 2;
    return lf;
}
}  // namespace

WebGetText::WebGetText(QObject* parent) : QObject(parent) {
    m_deadline.setSingleShot(true);
    // The seconds shown round up: 10000 ms gives 10 and 1500 ms gives 2.
    connect(&m_deadline, &QTimer::timeout, this,
            [this] { finish(false, tr("no answer within %1 s").arg((m_limits.timeoutMs + 999) / 1000)); });
}

WebGetText::~WebGetText() {
    if (m_socket) {
        // Disconnecting first keeps the signals that abort raises from reaching this
        // half-destroyed object.
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

void WebGetText::start(const QUrl& url, Limits limits) {
    // A running exchange is ended first, so its finished signal with an empty body comes before
    // the new exchange begins.
    if (m_socket) finish(false, tr("started again"));
    m_error.clear();
    m_limits = limits;
    // The counters are reset per start and not per connection, so all redirects of one start share
    // the caps.
    m_redirects = 0;
    m_interimAnswers = 0;
    // The whole exchange must end in time, however slowly or abundantly a server sends.
    m_deadline.start(limits.timeoutMs);
    connectTo(url);
}

void WebGetText::connectTo(const QUrl& url) {
    // An old socket is left when a redirect arrives. deleteLater is used because this runs inside
    // that socket's own readyRead handler.
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
        m_socket->deleteLater();
    }
    m_url = url;
    // Each connection, the first or a redirect, begins again with an empty head and body.
    m_stage = Stage::Head;
    m_in.clear();
    m_body.clear();
    m_contentLength = -1;
    m_chunkLeft = 0;
    const bool secure = url.scheme() == QLatin1String("https");
    if ((!secure && url.scheme() != QLatin1String("http")) || url.host().isEmpty() ||
        (secure && !QSslSocket::supportsSsl())) {
        // Told on the next turn of the event loop, as every other outcome.
        m_socket = new QTcpSocket(this);
        // The unconnected socket only makes m_socket non-null, so isRunning is true and finish
        // does not return early.
        const QString why = secure && !QSslSocket::supportsSsl()
                                ? tr("this system has no TLS library for https")
                                : tr("\"%1\" is not an http or https address").arg(url.toString());
        QTimer::singleShot(0, this, [this, why] { finish(false, why); });
        return;
    }
    QTcpSocket* socket = secure ? new QSslSocket(this) : new QTcpSocket(this);
    m_socket = socket;
    // A bounded read buffer keeps a fast server from piling up data faster than the limits are
    // checked.
    socket->setReadBufferSize(kSocketBufferBytes);
    connect(socket, &QTcpSocket::readyRead, this, &WebGetText::readResponse);
    connect(socket, &QTcpSocket::disconnected, this, &WebGetText::remoteClosed);
    // A remote close is handled like a disconnect, so buffered bytes are still read and a body
    // without a length can complete.
    connect(socket, &QTcpSocket::errorOccurred, this, [this, socket](QAbstractSocket::SocketError error) {
        if (error == QAbstractSocket::RemoteHostClosedError)
            remoteClosed();
        else
            finish(false, socket->errorString());
    });
    if (auto* ssl = qobject_cast<QSslSocket*>(socket)) {
        connect(ssl, &QSslSocket::encrypted, this, &WebGetText::sendRequest);
        ssl->connectToHostEncrypted(url.host(), quint16(url.port(443)));
    } else {
        connect(socket, &QTcpSocket::connected, this, &WebGetText::sendRequest);
        socket->connectToHost(url.host(), quint16(url.port(80)));
    }
}

void WebGetText::sendRequest() {
    if (!m_socket) return;
    // Path and query are sent fully encoded; an empty path becomes "/".
    QByteArray target = m_url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty()) target = "/";
    if (m_url.hasQuery()) target += '?' + m_url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = m_url.host(QUrl::FullyEncoded).toLatin1();
    // The port goes into Host only when the URL names one.
    if (m_url.port() >= 0) host += ':' + QByteArray::number(m_url.port());
    // Identity encoding keeps the body as raw bytes. Connection: close lets the server's close
    // mark the end of a body that has no length.
    m_socket->write("GET " + target + " HTTP/1.1\r\nHost: " + host +
                    "\r\nUser-Agent: vuma\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n");
}

void WebGetText::readResponse() {
    // Each read takes at most kSocketBufferBytes, hence the loop. m_socket is rechecked because
    // process may have finished the exchange.
    while (m_socket && m_socket->bytesAvailable() > 0) {
        m_in += m_socket->read(kSocketBufferBytes);
        if (!process()) return;
    }
}

bool WebGetText::process() {
    // Each case either advances to another stage and loops, or returns when it needs more bytes or
    // the exchange has ended.
    for (;;) {
        switch (m_stage) {
            case Stage::Head: {
                qsizetype terminator = 0;
                const qsizetype end = headEnd(m_in, &terminator);
                // Without an end yet, more bytes are awaited until m_in passes 16 KiB. An end
                // found beyond the limit, say at 20000, fails at once. The return lets
                // readResponse go on only while a socket remains.
                if (end < 0 || end > kMaxHeadBytes) {
                    // A head that has not ended within its limit is not the build query answering.
                    if (end >= 0 || m_in.size() > kMaxHeadBytes)
                        finish(false,
                               tr("the answer's header is longer than %1 KiB").arg(kMaxHeadBytes / 1024));
                    return m_socket != nullptr;
                }
                const QByteArray head = m_in.left(end);
                // The head and its terminator are removed, leaving any body bytes in m_in.
                m_in.remove(0, end + terminator);
                if (!takeHead(head)) return false;
                // Looping runs the stage takeHead chose, or Head again after an interim answer.
                break;
            }
            case Stage::Body:
                return takeBody();
            case Stage::ChunkSize: {
                // The line may end in CRLF; trimmed drops the CR.
                const qsizetype lf = m_in.indexOf('\n');
                if (lf < 0) {
                    if (m_in.size() > kMaxChunkSizeLine) finish(false, damagedChunksText());
                    return m_socket != nullptr;
                }
                const QByteArray line = m_in.left(lf).trimmed();
                m_in.remove(0, lf + 1);
                if (line.isEmpty()) break;  // the line end after a chunk's data
                bool ok = false;
                // Chunk extensions after ';' are dropped: "1a;x=y" gives 26.
                const qint64 size = line.split(';').first().trimmed().toLongLong(&ok, 16);
                if (!ok || size < 0) {
                    finish(false, damagedChunksText());
                    return false;
                }
                // A single chunk over maxBytes fails before its data arrives.
                if (size > m_limits.maxBytes) {
                    finish(false, tooLong());
                    return false;
                }
                if (size == 0) {  // the last chunk: trailers, if any, are not needed
                    finish(true);
                    return false;
                }
                m_chunkLeft = size;
                m_stage = Stage::ChunkData;
                break;
            }
            case Stage::ChunkData: {
                // Takes what has arrived, up to the chunk's remainder: with 10 left and 4 received
                // it takes 4 and leaves 6.
                const qsizetype take = qsizetype(qMin<qint64>(m_chunkLeft, m_in.size()));
                m_body += m_in.left(take);
                m_in.remove(0, take);
                m_chunkLeft -= take;
                if (m_body.size() > m_limits.maxBytes) {
                    finish(false, tooLong());
                    return false;
                }
                if (m_chunkLeft > 0) return true;
                m_stage = Stage::ChunkSize;
                break;
            }
        }
    }
}

bool WebGetText::takeHead(const QByteArray& head) {
    const QList<QByteArray> lines = head.split('\n');
    // In "HTTP/1.1 404 Not Found", field 1 gives the status 404.
    const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
    bool ok = false;
    const int status = statusLine.value(1).toInt(&ok);
    if (!ok || !statusLine.first().startsWith("HTTP/1.")) {
        finish(false, tr("the answer is not HTTP"));
        return false;
    }
    if (status >= 100 && status < 200) {  // an interim answer: the real head follows
        if (++m_interimAnswers > kMaxInterimAnswers) {
            finish(false, tr("more than %1 interim answers").arg(kMaxInterimAnswers));
            return false;
        }
        // m_stage stays Head, so process looks for the next head in the remaining bytes.
        return true;
    }
    QByteArray location;
    bool chunked = false;
    qint64 length = -1;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            length = value.toLongLong(&ok);
            if (!ok || length < 0) {
                finish(false, tr("the answer's length is not a number"));
                return false;
            }
        } else if (name == "transfer-encoding") {
            chunked = value.toLower().contains("chunked");
        } else if (name == "location") {
            location = value;
        }
    }
    // A redirect without a Location falls through and fails below as a status other than 2xx.
    if (isRedirect(status) && !location.isEmpty()) {
        // Resolving against the current URL makes a relative Location work.
        const QUrl next = m_url.resolved(QUrl::fromEncoded(location));
        // Never from https down to http, and no endless round of redirects.
        if (++m_redirects > kMaxRedirects) {
            finish(false, tr("more than %1 redirections").arg(kMaxRedirects));
            return false;
        }
        if (m_url.scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https")) {
            finish(false, tr("it redirects from https to %1").arg(next.toString()));
            return false;
        }
        // connectTo drops this socket and resets the stage and buffers; the deadline keeps
        // running.
        connectTo(next);
        return false;  // this connection's bytes are done with
    }
    if (status < 200 || status >= 300) {
        // The reason phrase is the server's text: kept short and printable.
        QString phrase = QString::fromLatin1(lines.first().trimmed().split(' ').mid(2).join(' ')).left(60);
        for (QChar& c : phrase)
            if (!c.isPrint()) c = QLatin1Char('?');
        // trimmed drops the trailing space of an empty phrase: "the server answered 500".
        finish(false, tr("the server answered %1 %2").arg(status).arg(phrase).trimmed());
        return false;
    }
    // A declared length over the limit is refused before any body is read.
    if (length > m_limits.maxBytes) {
        finish(false, tooLong());
        return false;
    }
    // Chunked transfer wins over a Content-Length given alongside it.
    m_contentLength = chunked ? -1 : length;
    m_stage = chunked ? Stage::ChunkSize : Stage::Body;
    return true;
}

bool WebGetText::takeBody() {
    m_body += m_in;
    m_in.clear();
    // The reply is a few dozen bytes; anything much larger is not the build query answering.
    if (m_body.size() > m_limits.maxBytes) {
        finish(false, tooLong());
        return false;
    }
    // With Content-Length 5, receiving 7 bytes fails here.
    if (m_contentLength >= 0 && m_body.size() > m_contentLength) {
        finish(false, tr("the answer is longer than it said"));
        return false;
    }
    if (m_contentLength >= 0 && m_body.size() == m_contentLength) {
        finish(true);
        return false;
    }
    // Without a length, the body ends only when remoteClosed sees the close.
    return true;
}

void WebGetText::remoteClosed() {
    if (!m_socket) return;
    // Bytes still buffered are taken before completeness is judged.
    readResponse();
    if (!m_socket) return;
    // Without a length the body ends with the connection; anything else ended too early.
    const bool whole = m_stage == Stage::Body && m_contentLength < 0;
    finish(whole, whole ? QString() : tr("the connection closed before the answer was complete"));
}

QString WebGetText::tooLong() const {
    return tr("the answer is longer than %1 bytes").arg(m_limits.maxBytes);
}

void WebGetText::finish(bool ok, const QString& why) {
    if (!m_socket) return;
    // A failure always carries a reason, so errorText is empty only after a success.
    m_error = ok ? QString() : (why.isEmpty() ? tr("the exchange failed") : why);
    m_deadline.stop();
    QTcpSocket* socket = m_socket;
    // Clearing m_socket before abort makes any handler or nested finish that runs meanwhile return
    // early.
    m_socket = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    const QString body = ok ? QString::fromLatin1(m_body) : QString();  // bytes taken as they are
    m_in.clear();
    m_body.clear();
    // Emitted after the state is cleared, so a slot may call start again.
    Q_EMIT finished(body);
}
