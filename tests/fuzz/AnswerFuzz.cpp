// Any bytes as the body of an answer of the platform: they are read as the shell reads them, or refused.
#include "shell/api/SoapAnswer.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Deeper than any answer that the reader lets through, so that every level of one is visited.
constexpr int kDeepest = 40;

// A leaf's only child is itself, so the depth alone ends the descent there.
void readAll(const shell::SoapValue& value, int depth) {
    if (depth > kDeepest)
        return;
    const std::vector<shell::SoapValue> children = value.children();
    for (const shell::SoapValue& child : children) {
        const std::string text = child.text();
        static_cast<void>(shell::readsAs(text, 1));
        static_cast<void>(shell::webAddress(text));
        static_cast<void>(shell::findInArray(2, shell::splitAtCommas(text)));
        readAll(child, depth + 1);
    }
    static_cast<void>(value.value(0));
    static_cast<void>(value.value(children.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const shell::SoapAnswer answer(std::string(reinterpret_cast<const char*>(data), size));
        static_cast<void>(answer.isFault());
        const shell::SoapValue response = answer.response();
        readAll(response, 0);
        static_cast<void>(response[0][1].value(2));
    } catch (const shell::UnreadableAnswer&) {
        // which the shell takes for a failed call
    }
    return 0;
}
