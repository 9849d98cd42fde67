/*
 * A request is posted through Qt, its answer is gathered in a shared buffer, and the completion
 * gets the body or nothing. All that follows the posting runs from the event loop. The reply is
 * the context of the timer and of every connection, so these end with it.
 */
#include "desktop/NetworkHttp.h"

#include <QNetworkReply>
#include <QTimer>

namespace desktop {
namespace {

// 0 when no answer came.
int statusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

void report(const QNetworkReply& reply, const stage::HttpRequest& request) {
    if (request.onStatus && statusOf(reply) != 0)
        request.onStatus(statusOf(reply));
    if (request.onSecurityError && reply.error() == QNetworkReply::SslHandshakeFailedError)
        request.onSecurityError(reply.errorString().toStdString());
}

} // namespace

void NetworkHttp::connectOnce() {
    if (network_)
        return;
    network_ = std::make_unique<QNetworkAccessManager>();
    network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    tls_ = QSslConfiguration::defaultConfiguration();
    if (!trusted_.empty()) {
        // Adding a certificate stops Qt from looking up the system's by itself.
        tls_->setCaCertificates(QSslConfiguration::systemCaCertificates() +
                                QSslCertificate::fromData(QByteArray::fromStdString(trusted_)));
    }
}

void NetworkHttp::post(const stage::HttpRequest& request, Completion completion) {
    connectOnce();
    QNetworkRequest outgoing(QUrl(QString::fromStdString(request.url)));
    outgoing.setSslConfiguration(*tls_);
    outgoing.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto& [name, value] : request.headers)
        outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));

    QNetworkReply* reply = network_->post(outgoing, QByteArray::fromStdString(request.body));
    // The one byte beyond the limit tells an answer that just fits from one that is too long.
    reply->setReadBufferSize(kMostAnswerBytes + 1);
    // Aborting also finishes the reply, with an error, so the completion still runs and gets
    // nothing.
    QTimer::singleShot(patience_, reply, SLOT(abort()));
    const auto body = std::make_shared<QByteArray>();
    const auto take = [reply, body] {
        if (reply->isOpen())
            body->append(reply->read(kMostAnswerBytes + 1 - body->size()));
        return body->size() <= kMostAnswerBytes;
    };
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, take] {
        if (!take())
            reply->abort();
    });
    // Qt calls slots in the order of connection, so the status and a TLS error are reported before
    // the completion runs.
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, request] { report(*reply, request); });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, body, take, completion = std::move(completion)] {
        // The last take() fetches what is still unread and checks the size once more.
        const bool whole = reply->error() == QNetworkReply::NoError && statusOf(*reply) / 100 == 2 && take();
        // The reply is still sending its signal here, so it cannot be deleted at once.
        reply->deleteLater();
        completion(whole ? std::optional(body->toStdString()) : std::nullopt);
    });
}

} // namespace desktop
