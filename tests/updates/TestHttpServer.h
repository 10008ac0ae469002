#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

namespace korvel::test {

// A small HTTP server on 127.0.0.1 inside the test process. It answers GET requests from a
// table of paths, records what it was asked, and can be told to leave a path unanswered so
// that the client's time-out shows. It serves while the client waits in its event loop.
class TestHttpServer : public QObject {
    Q_OBJECT

public:
    struct Request {
        QString target;  // path and query as sent
        QMap<QByteArray, QByteArray> headers;  // names in lower case
    };

    TestHttpServer();

    // The address to put into KORVEL_UPDATE_URL.
    QString address() const;

    void serve(const QString& target, const QByteArray& body, int status = 200);
    void neverAnswer(const QString& target);

    const QList<Request>& requests() const { return requests_; }
    QStringList requestedTargets() const;

private:
    void acceptConnection();
    void readRequest(QTcpSocket* socket);

    struct Answer {
        int status = 200;
        QByteArray body;
        bool never = false;
    };

    QTcpServer server_;
    QHash<QString, Answer> answers_;
    QHash<QTcpSocket*, QByteArray> pending_;
    QList<Request> requests_;
};

// A port on 127.0.0.1 where nothing listens (connection refused).
QString RefusingAddress();

}  // namespace korvel::test
