/*
 * Runs the server on a local port and talks to it over HTTPS as a client would, first asking the
 * locator for the school's address and then posting to that address. It also checks that the port
 * is freed on shutdown and that a port in use is refused.
 */
#include "standin/Server.h"
#include "tests/standin/Requests.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <optional>

namespace standin {
namespace {

using namespace requests;

// Port 0 lets the system pick a free one, and the database lives in memory, so no file is left
// behind.
Settings onPort(int port) {
    return {STANDIN_CERT_FILE, STANDIN_KEY_FILE, STANDIN_SEED_FILE, ":memory:", port};
}

TEST(StandinServer, ServesOverVerifiedHttpsAndStopsWithoutWaitingForTheClient) {
    std::optional<Server> server(onPort(0));
    const int port = server->port();
    const std::string origin = "https://127.0.0.1:" + std::to_string(port);
    EXPECT_EQ(server->locatorUrl(), origin + "/wss.php?wsdl");

    httplib::Client client(origin);
    // The server's own certificate serves as the authority, so the client can verify it.
    client.set_ca_cert_path(STANDIN_CERT_FILE);
    client.set_keep_alive(true);
    const auto located = client.Post("/wss.php?wsdl", call("obtieneWSUsuario", {{"usuario", "demo"}}), "text/xml");
    ASSERT_TRUE(located) << located.error();
    ASSERT_TRUE(valueAt(located->body).starts_with(origin));

    // The client already knows the origin, so only the path is kept; the check above makes sure
    // there is an origin to cut off.
    const std::string school = valueAt(located->body).substr(origin.size());
    const auto checked = client.Post(school, call("verificaConexion", {{"usuario_id", "1001"}}), "text/xml");
    const auto refused = client.Post(school, "nonsense", "text/xml");
    ASSERT_TRUE(checked && refused);
    EXPECT_EQ(valueAt(checked->body), "0");
    EXPECT_EQ(refused->status, 500);
    EXPECT_EQ(valueAt(refused->body), "soap:Client");

    const auto before = std::chrono::steady_clock::now();
    // The client still exists and asked to keep its connection alive, so the server has to stop
    // without waiting for it to leave.
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(3));
    EXPECT_NO_THROW(server.emplace(onPort(port))) << "the port is free again at once";
}

TEST(StandinServer, RefusesAPortInUse) {
    const Server first(onPort(0));
    // The first server stays alive through this line and holds the port.
    EXPECT_THROW(Server second(onPort(first.port())), std::system_error);
}

} // namespace
} // namespace standin
