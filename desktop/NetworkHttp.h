// HTTP and HTTPS through Qt's event loop. Certificates are verified, and answers are bounded in time and size.
#pragma once

#include "stage/Ports.h"

#include <QNetworkAccessManager>
#include <QSslConfiguration>

#include <chrono>

namespace desktop {

class NetworkHttp : public stage::Http {
public:
    static constexpr std::chrono::milliseconds kUsualPatience{30'000};
    static constexpr qsizetype kMostAnswerBytes = 1 << 20;

    // The certificates in `trusted` (PEM) count besides the system's.
    explicit NetworkHttp(std::string trusted, std::chrono::milliseconds patience = kUsualPatience)
        : trusted_(std::move(trusted)), patience_(patience) {}

    void post(const stage::HttpRequest& request, Completion completion) override;

private:
    void connectOnce();

    std::string trusted_;
    std::chrono::milliseconds patience_;
    std::optional<QSslConfiguration> tls_;
    std::unique_ptr<QNetworkAccessManager> network_; // made on first use: starting TLS takes a while
};

} // namespace desktop
