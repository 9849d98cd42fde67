/*
 * Runs the HTTP client against a local server in the same thread, with one event loop serving both
 * ends. Each case scripts the raw reply and checks the single outcome handed to the callback: the
 * body, or nullopt for failure.
 */
#include "desktop/NetworkHttp.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <gmock/gmock.h>

namespace tests {
namespace {

using namespace std::chrono_literals;

// Posts to a server that answers with these very bytes and then keeps the line open.
std::optional<std::string> outcomeOf(const QByteArray& reply, QByteArray* received = nullptr,
                                     std::chrono::milliseconds patience = desktop::NetworkHttp::kUsualPatience) {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    // The request may arrive in pieces, so it is gathered here and answered only once its body has
    // come in.
    QByteArray request;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [&, socket] {
            if (request.append(socket->readAll()).endsWith("<body/>"))
                socket->write(reply);
        });
    });

    desktop::NetworkHttp http({}, patience);
    std::vector<std::optional<std::string>> outcomes;
    http.post({"http://127.0.0.1:" + std::to_string(server.serverPort()), {{"content-type", "text/xml"}}, "<body/>"},
              [&](const std::optional<std::string>& body) { outcomes.push_back(body); });
    while (outcomes.empty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // One more round of events gives a second callback the chance to show itself before the
    // outcomes are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(outcomes.size(), 1U);
    if (received != nullptr)
        *received = request;
    return outcomes.front();
}

TEST(NetworkHttp, PostsWithEachHeaderOnceAndHandsOverTheBody) {
    QByteArray request;
    EXPECT_EQ(outcomeOf("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok", &request), "ok");
    EXPECT_TRUE(request.startsWith("POST "));
    EXPECT_EQ(request.toLower().count("content-type: text/xml\r\n"), 1);
}

TEST(NetworkHttp, FailureIsNeverSuccess) {
    EXPECT_EQ(outcomeOf("HTTP/1.1 500 Oops\r\nContent-Length: 2\r\n\r\nok"), std::nullopt);
    EXPECT_EQ(outcomeOf("HTTP/1.1 307 Go\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n"), std::nullopt);
    // This reply is complete and its length is right, so only its size can have it refused.
    EXPECT_EQ(outcomeOf("HTTP/1.1 200 OK\r\nContent-Length: 3000000\r\n\r\n" + QByteArray(3'000'000, 'x')),
              std::nullopt);
    // Only 4 of the 9 promised bytes come and the line stays open, so it is the patience of 200 ms
    // that ends the wait.
    EXPECT_EQ(outcomeOf("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf", nullptr, 200ms), std::nullopt);
}

} // namespace
} // namespace tests
