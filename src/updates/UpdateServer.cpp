/*
 * Builds the requests sent to the update server from the configured address and a path.
 */
#include "updates/UpdateServer.h"

#include "updates/UpdateSource.h"

namespace korvel::updates {

QUrl UpdateServerAddress() { return QUrl(UpdateSourceAddress()); }

QNetworkRequest UpdateRequest(const QString& pathAndQuery, int timeoutMs) {
    QString base = UpdateServerAddress().toString();
    while (base.endsWith(u'/')) {
        base.chop(1);
    }
    // The query "cp=*.txt" is sent as written, not percent-encoded.
    QNetworkRequest request(QUrl(base + pathAndQuery, QUrl::TolerantMode));
    request.setRawHeader("Accept", "text/html, */*");
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    // Cookies are read from and stored into the client's jar automatically.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Automatic);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Automatic);
    request.setTransferTimeout(timeoutMs);
    return request;
}

}  // namespace korvel::updates
