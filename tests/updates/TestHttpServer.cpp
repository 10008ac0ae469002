#include "TestHttpServer.h"

#include <QTcpSocket>

namespace korvel::test {

TestHttpServer::TestHttpServer() {
    connect(&server_, &QTcpServer::newConnection, this, &TestHttpServer::acceptConnection);
    server_.listen(QHostAddress::LocalHost, 0);
}

QString TestHttpServer::address() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
}

void TestHttpServer::serve(const QString& target, const QByteArray& body, int status) {
    answers_.insert(target, Answer{status, body, false});
}

void TestHttpServer::neverAnswer(const QString& target) {
    answers_.insert(target, Answer{200, QByteArray(), true});
}

QStringList TestHttpServer::requestedTargets() const {
    QStringList targets;
    for (const Request& request : requests_) {
        targets.append(request.target);
    }
    return targets;
}

void TestHttpServer::acceptConnection() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket]() { readRequest(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket]() {
            pending_.remove(socket);
            socket->deleteLater();
        });
    }
}

void TestHttpServer::readRequest(QTcpSocket* socket) {
    QByteArray& received = pending_[socket];
    received += socket->readAll();
    const qsizetype headerEnd = received.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        return;
    }
    const QList<QByteArray> lines = received.left(headerEnd).split('\n');
    received.remove(0, headerEnd + 4);

    Request request;
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.target = QString::fromLatin1(requestLine.value(1));
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const QByteArray line = lines[index].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0) {
            request.headers.insert(line.left(colon).trimmed().toLower(),
                                   line.mid(colon + 1).trimmed());
        }
    }
    requests_.append(request);

    const auto found = answers_.constFind(request.target);
    const Answer answer = found != answers_.constEnd() ? *found : Answer{404, "not found", false};
    if (answer.never) {
        return;
    }
    QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) +
                          (answer.status == 200 ? " OK" : " Error") +
                          "\r\nContent-Type: text/html\r\nContent-Length: " +
                          QByteArray::number(answer.body.size()) +
                          "\r\nConnection: close\r\n\r\n" + answer.body;
    socket->write(response);
    socket->disconnectFromHost();
}

QString RefusingAddress() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port);
}

}  // namespace korvel::test
