// One exchange with the platform: a request, and exactly one of three outcomes.
#pragma once

#include "shell/api/SoapAnswer.h"
#include "shell/api/SoapRequest.h"
#include "stage/Node.h"

namespace shell {

class SoapCall {
public:
    struct Outcomes {
        // Gets the response element. An UnreadableAnswer thrown from here leads to `unreadable`.
        std::function<void(const SoapValue& response)> answered;
        stage::Script unreadable = [] {};
        // No answer: the network failed or timed out, or the platform sent an error status or a fault.
        stage::Script ioError = [] {};
    };

    // Whether the HTTP status and a security error are written to the debug output.
    enum class Reports { ignored, written };

    // No outcome runs once the owner has left the stage.
    explicit SoapCall(stage::Node& owner, Reports reports = Reports::ignored) : owner_(owner), reports_(reports) {}

    // Takes the place of any request of this call that is still out.
    void send(const std::string& endpoint, const SoapRequest& request, Outcomes outcomes);
    void abandon() { ++*generation_; }

private:
    stage::Node& owner_;
    Reports reports_;
    std::shared_ptr<int> generation_ = std::make_shared<int>();
};

} // namespace shell
