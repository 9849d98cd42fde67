// The stand-in school platform. Prints its locator's address when it is ready, and serves until it is told
// to stop or the program that started it ends.
#include "standin/Server.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <charconv>
#include <csignal>
#include <iostream>
#include <map>
#include <vector>

namespace {

constexpr const char* kUsage = "usage: standin --cert FILE --key FILE --seed FILE --db FILE [--port NUMBER]";

int readPort(const std::string& text) {
    uint16_t port = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, port);
    if (read.ec != std::errc() || read.ptr != end)
        throw std::runtime_error("a port is a number from 0 (any free one) to 65535");
    return port;
}

standin::Settings readSettings(const std::vector<std::string>& arguments) {
    std::map<std::string, std::string> options{
        {"--cert", ""}, {"--key", ""}, {"--seed", ""}, {"--db", ""}, {"--port", "0"}};
    for (size_t i = 0; i < arguments.size(); i += 2) {
        if (!options.contains(arguments[i]) || i + 1 == arguments.size())
            throw std::runtime_error(kUsage);
        options[arguments[i]] = arguments[i + 1];
    }
    for (const auto& [name, value] : options)
        if (value.empty())
            throw std::runtime_error(kUsage);
    return {options["--cert"], options["--key"], options["--seed"], options["--db"], readPort(options["--port"])};
}

// Blocked before any thread starts, the signals reach only the sigwait in main.
sigset_t holdStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void stopWithParent() {
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) // it ended just now, before we asked
        raise(SIGTERM);
}

} // namespace

int main(int argc, char** argv) {
    const sigset_t stopSignals = holdStopSignals();
    stopWithParent();
    try {
        const standin::Server server(readSettings({argv + 1, argv + argc}));
        std::cout << server.locatorUrl() << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "standin: " << error.what() << '\n';
        return 1;
    }
}
