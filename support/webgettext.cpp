#include "support/webgettext.h"

#include <QNetworkReply>
#include <QNetworkRequest>

WebGetText::WebGetText(QObject* parent) : QObject(parent) {
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { finish(false); });
}

WebGetText::~WebGetText() {
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void WebGetText::start(const QUrl& url, Limits limits) {
    if (m_reply) finish(false);
    m_body.clear();
    m_tooLarge = false;
    m_maxBytes = limits.maxBytes;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &WebGetText::readBody);
    connect(m_reply, &QNetworkReply::finished, this, [this] {
        readBody();
        if (!m_reply) return;  // the last bytes went over the limit: already finished
        const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        finish(!m_tooLarge && m_reply->error() == QNetworkReply::NoError && status >= 200 && status < 300);
    });
    // The whole exchange must end in time, however slowly a server trickles its bytes.
    m_deadline.start(limits.timeoutMs);
}

void WebGetText::readBody() {
    if (!m_reply || m_tooLarge) return;
    // The reply is a few dozen bytes; anything much larger is not the build query answering.
    m_body += m_reply->read(m_maxBytes + 1 - m_body.size());
    if (m_body.size() > m_maxBytes) {
        m_tooLarge = true;
        finish(false);
    }
}

void WebGetText::finish(bool ok) {
    if (!m_reply) return;
    m_deadline.stop();
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    if (reply->isRunning()) reply->abort();
    reply->deleteLater();
    const QString body = ok ? QString::fromLatin1(m_body) : QString();  // bytes taken as they are
    m_body.clear();
    Q_EMIT finished(body);
}
