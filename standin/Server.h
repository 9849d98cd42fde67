// The platform on HTTPS, on the loopback address only. It serves from construction to destruction.
#pragma once

#include "standin/Platform.h"
#include "standin/Records.h"

#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace standin {

struct Settings {
    std::string certFile;
    std::string keyFile;
    std::string seedFile;
    std::string databaseFile;
    int port = 0; // 0 for any free one
};

class Server {
public:
    // Throws, with a reason of one line, when a file is unusable or the port is taken.
    explicit Server(const Settings& settings);
    ~Server();

    int port() const { return port_; }
    std::string locatorUrl() const;

private:
    void route(const std::string& path, Endpoint endpoint);

    std::unique_ptr<httplib::SSLServer> https_;
    Records records_;
    int port_;
    Platform platform_;
    std::thread listener_;
};

} // namespace standin
