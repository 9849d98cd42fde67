/*
 * Stands between the program and the real client. A post is recorded, given its fate and queued as
 * a pending entry; the client's callback fills in that entry and calls nothing else. Completions
 * run from settle alone, so a caller that never settles gets no outcome.
 */
#include "tools/pilot/Wire.h"

#include <QCoreApplication>
#include <pugixml.hpp>

#include <algorithm>

namespace tools {
namespace {

std::string operationOf(const std::string& body) {
    pugi::xml_document envelope;
    envelope.load_string(body.c_str());
    const std::string name = envelope.document_element().last_child().first_child().name();
    // "ns1:registraTiempo" gives "registraTiempo". Without a colon, find returns npos, and adding
    // 1 wraps to 0, so the whole name is kept.
    return name.substr(name.find(':') + 1);
}

} // namespace

std::string Wire::Exchange::parameter(const std::string& name) const {
    pugi::xml_document envelope;
    // The extra flag keeps a text made of blanks alone when it is the element's sole content; by
    // default pugixml would drop it and the parameter would read as empty.
    envelope.load_string(request.body.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    return envelope.find_node([&name](pugi::xml_node node) { return node.name() == name; }).text().get();
}

Wire::Fate Wire::Fate::answered(std::string body) {
    return {.reachesPlatform = false, .alter = [body = std::move(body)](auto& answer) { answer = body; }};
}

void Wire::treat(const std::string& operation, const Fate& treatment) {
    fate = [operation, treatment](const Exchange& exchange) {
        return exchange.operation == operation ? treatment : Fate{};
    };
}

void Wire::restore() {
    // Both branches of the new rule yield the default fate, so every request passes whatever its
    // operation.
    treat({}, {});
}

void Wire::post(const stage::HttpRequest& request, Completion completion) {
    sent_.push_back({request, operationOf(request.body)});
    const Fate decided = fate(sent_.back());
    // A request kept from the platform counts as ended at once, with no answer unless alter
    // supplies one. The entry is shared because the network callback may still hold it after the
    // queue has let go.
    const auto pending = std::make_shared<Pending>(Pending{decided, std::move(completion), !decided.reachesPlatform});
    pending_.push_back(pending);
    if (!decided.reachesPlatform)
        return;
    network_.post(request, [pending](std::optional<std::string> answer) {
        pending->answer = std::move(answer);
        pending->ended = true;
    });
}

void Wire::settle() {
    while (!pending_.empty()) {
        while (!std::ranges::all_of(pending_, &Pending::ended))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const auto due = std::ranges::find_if(pending_, [](const auto& pending) { return !pending->fate.held; });
        if (due == pending_.end())
            return;
        const std::shared_ptr<Pending> outcome = *due;
        // Taken off before the completion runs, since that may post again and so change the queue
        // under the iterator. The outer loop then waits for the new request too.
        pending_.erase(due);
        // Outside a running event loop, processEvents leaves objects given to deleteLater alive,
        // so they are destroyed here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (outcome->fate.alter)
            outcome->fate.alter(outcome->answer);
        outcome->completion(std::move(outcome->answer));
    }
}

void Wire::release() {
    for (const auto& pending : pending_)
        pending->fate.held = false;
}

std::vector<Wire::Exchange> Wire::sent(const std::string& operation) const {
    std::vector<Exchange> matching;
    std::ranges::copy_if(sent_, std::back_inserter(matching),
                         [&operation](const Exchange& exchange) { return exchange.operation == operation; });
    return matching;
}

} // namespace tools
