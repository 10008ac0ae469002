#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

#include <functional>

#include "updates/UpdateServer.h"

namespace korvel::updates {

// The outcome of one request: the body, or why there is none.
struct HttpResult {
    bool ok = false;
    QByteArray body;
    QString error;
};

// The version check's HTTP client. Each request waits for its answer on the calling thread
// (user input is held back meanwhile) and gives up after the time-out without any data. Cookies
// the server sets are kept for the client's later requests.
class UpdateHttpClient : public QObject {
    Q_OBJECT

public:
    explicit UpdateHttpClient(QObject* parent = nullptr);

    void setTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
    int timeout() const { return timeoutMs_; }

    // GETs a path (with query) on the update server. `progress`, when given, receives the bytes
    // received so far by this request as they arrive.
    HttpResult get(const QString& pathAndQuery,
                   const std::function<void(qint64)>& progress = nullptr);

private:
    QNetworkAccessManager manager_;
    int timeoutMs_ = kDefaultTimeoutMs;
};

}  // namespace korvel::updates
