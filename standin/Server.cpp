#include "standin/Server.h"

#include <httplib.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace standin {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kLocatorPath = "/wss.php";
constexpr const char* kSchoolPath = "/escuela/wss.php";
constexpr size_t kLargestRequest = 1 << 20;
constexpr size_t kWorkers = 32; // a kept-alive connection holds one for as long as it lasts
constexpr size_t kRequestsPerConnection = 10000;
constexpr time_t kIdleSeconds = 60;

std::string url(int port, const std::string& path) {
    return std::string("https://") + kHost + ":" + std::to_string(port) + path;
}

std::unique_ptr<httplib::SSLServer> makeHttps(const Settings& settings) {
    auto https = std::make_unique<httplib::SSLServer>(settings.certFile.c_str(), settings.keyFile.c_str());
    if (!https->is_valid())
        throw std::runtime_error("cannot use the certificate " + settings.certFile + " with " + settings.keyFile);
    https->new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    https->set_tcp_nodelay(true)
        .set_keep_alive_max_count(kRequestsPerConnection)
        .set_keep_alive_timeout(kIdleSeconds)
        .set_payload_max_length(kLargestRequest);
    // In place of the library's SO_REUSEPORT, with which two platforms would quietly share a port.
    https->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    return https;
}

int takePort(httplib::Server& https, int wanted) {
    const int port = wanted == 0 ? https.bind_to_any_port(kHost) : https.bind_to_port(kHost, wanted) ? wanted : -1;
    if (const int reason = errno; port < 0)
        throw std::system_error(reason, std::generic_category(), "cannot listen on port " + std::to_string(wanted));
    return port;
}

Records openRecords(const Settings& settings) {
    try {
        return {settings.databaseFile, readSeed(settings.seedFile)};
    } catch (const SQLite::Exception& error) {
        throw std::runtime_error(settings.databaseFile + ": " + error.what());
    }
}

// The library sits out every idle connection before it stops, and keeps no list of them. They are the
// sockets of this process that have our address; an answer under way is still written.
void stopReadingConnections(int port) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ignored)) {
        const int socket = std::stoi(entry.path().filename());
        sockaddr_in address{};
        socklen_t size = sizeof address;
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0 && address.sin_family == AF_INET &&
            address.sin_addr.s_addr == htonl(INADDR_LOOPBACK) && ntohs(address.sin_port) == port)
            shutdown(socket, SHUT_RD);
    }
}

} // namespace

Server::Server(const Settings& settings)
    : https_(makeHttps(settings)), records_(openRecords(settings)), port_(takePort(*https_, settings.port)),
      platform_(records_, url(port_, kSchoolPath)) {
    route(kLocatorPath, Endpoint::locator);
    route(kSchoolPath, Endpoint::school);
    listener_ = std::thread([this] { https_->listen_after_bind(); });
    while (!https_->is_running()) // until then, a stop would be lost
        std::this_thread::yield();
}

Server::~Server() {
    https_->stop();
    stopReadingConnections(port_);
    listener_.join();
}

std::string Server::locatorUrl() const {
    return url(port_, kLocatorPath) + "?wsdl";
}

void Server::route(const std::string& path, Endpoint endpoint) {
    https_->Post(path, [this, endpoint](const httplib::Request& request, httplib::Response& response) {
        const Reply reply = platform_.answer(endpoint, request.body);
        response.status = reply.status;
        // A plain body would be compressed, which takes longer than all the rest.
        response.set_content_provider(reply.xml.size(), "text/xml; charset=utf-8",
                                      [xml = reply.xml](size_t offset, size_t length, httplib::DataSink& sink) {
                                          const std::string part = xml.substr(std::min(offset, xml.size()), length);
                                          return !part.empty() && sink.write(part.data(), part.size());
                                      });
    });
}

} // namespace standin
