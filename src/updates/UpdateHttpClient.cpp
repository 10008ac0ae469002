/*
 * Runs blocking GETs against the update server: each request is built by UpdateRequest, waited on
 * in a local event loop and turned into an HttpResult, while the manager and its cookie jar
 * persist across calls.
 */
#include "updates/UpdateHttpClient.h"

#include <QEventLoop>
#include <QNetworkCookieJar>
#include <QNetworkReply>

#include <memory>

namespace korvel::updates {

UpdateHttpClient::UpdateHttpClient(QObject* parent) : QObject(parent) {
    manager_.setCookieJar(new QNetworkCookieJar(&manager_));
}

HttpResult UpdateHttpClient::get(const QString& pathAndQuery,
                                 const std::function<void(qint64)>& progress) {
    std::unique_ptr<QNetworkReply> reply(manager_.get(UpdateRequest(pathAndQuery, timeoutMs_)));
    QEventLoop loop;
    if (progress) {
        connect(reply.get(), &QNetworkReply::downloadProgress, &loop,
                [&progress](qint64 received, qint64) { progress(received); });
    }
    connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished has already emitted finished, so the loop would never
    // quit.
    if (!reply->isFinished()) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    HttpResult result;
    // Time-outs end here too, because the request's transfer time-out aborts the reply with an
    // error.
    if (reply->error() != QNetworkReply::NoError) {
        result.error = reply->errorString();
        return result;
    }
    result.ok = true;
    result.body = reply->readAll();
    return result;
}

}  // namespace korvel::updates
