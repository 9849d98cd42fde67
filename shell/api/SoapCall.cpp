/*
 * Posts a request and sorts the reply into one of the three outcomes. `send` and `abandon` share a
 * counter: the callback remembers its value at sending, and a reply that finds it changed is
 * dropped.
 */
#include "shell/api/SoapCall.h"

#include "stage/Stage.h"

namespace shell {
namespace {

void deliver(std::optional<std::string> body, const SoapCall::Outcomes& outcomes) {
    if (!body)
        return outcomes.ioError();
    try {
        const SoapAnswer answer(std::move(*body));
        // The answer lives only until this function ends, so `answered` must not keep the response
        // for later.
        answer.isFault() ? outcomes.ioError() : outcomes.answered(answer.response());
    } catch (const UnreadableAnswer&) {
        outcomes.unreadable();
    }
}

} // namespace

void SoapCall::send(const std::string& endpoint, const SoapRequest& request, Outcomes outcomes) {
    abandon();
    const stage::Ports& ports = owner_.stage().ports();
    stage::HttpRequest post{
        endpoint, {{"content-type", "text/xml"}, {"SOAPAction", "/soap/action/query"}}, request.text()};
    if (reports_ == Reports::written) {
        stage::DebugOutput& debug = ports.debug;
        post.onStatus = [&debug](int status) { debug.write("httpStatusHandler: " + std::to_string(status)); };
        post.onSecurityError = [&debug](const std::string& reason) { debug.write("securityErrorHandler: " + reason); };
    }
    // Holding the counter by shared pointer lets a late reply compare it even when the call object
    // is gone.
    ports.http.post(post, [owner = stage::Ref(owner_), generation = generation_, sent = *generation_,
                           outcomes = std::move(outcomes)](std::optional<std::string> body) {
        if (owner && *generation == sent)
            deliver(std::move(body), outcomes);
    });
}

} // namespace shell
