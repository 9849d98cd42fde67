// The pilot's line to the platform. It passes requests to the real client and keeps a record of them; a test can
// step in to fail, forge or delay an answer.
#pragma once

#include "stage/Ports.h"

#include <deque>
#include <memory>

namespace tools {

class Wire : public stage::Http {
public:
    struct Exchange {
        stage::HttpRequest request;
        std::string operation; // as "registraTiempo"

        // The text of the first element of that name in the request.
        std::string parameter(const std::string& name) const;
    };

    // What becomes of one request.
    struct Fate {
        bool reachesPlatform = true;
        bool held = false; // its outcome waits for `release`, while time runs
        std::function<void(std::optional<std::string>&)> alter{};

        static Fate lost() { return {.reachesPlatform = false}; }
        static Fate delayed() { return {.held = true}; }
        static Fate answered(std::string body);
    };

    explicit Wire(stage::Http& network) : network_(network) {}

    std::function<Fate(const Exchange&)> fate = [](const Exchange&) { return Fate{}; };
    // Gives that fate to every request for one operation, and lets all others pass.
    void treat(const std::string& operation, const Fate& treatment);
    void restore();

    void post(const stage::HttpRequest& request, Completion completion) override;
    // Waits, in real time, until every request that is not held has ended, and hands over the outcomes in order.
    void settle();
    void release();

    const std::vector<Exchange>& sent() const { return sent_; }
    std::vector<Exchange> sent(const std::string& operation) const;

private:
    struct Pending {
        Fate fate;
        Completion completion;
        bool ended;
        std::optional<std::string> answer{};
    };

    stage::Http& network_;
    std::vector<Exchange> sent_;
    std::deque<std::shared_ptr<Pending>> pending_;
};

} // namespace tools
