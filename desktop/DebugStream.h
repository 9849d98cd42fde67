// The debug output, written to a stream when a developer asks for it.
#pragma once

#include "stage/Ports.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string_view>

namespace desktop {

// The debug output quotes every answer and every request to the platform, the pupil's id among them, so a terminal
// shows it only when UNIT4_DEBUG is set to something other than 0.
inline bool debugAsked() {
    const char* asked = std::getenv("UNIT4_DEBUG");
    return asked != nullptr && *asked != '\0' && std::string_view(asked) != "0";
}

class DebugStream : public stage::DebugOutput {
public:
    explicit DebugStream(std::ostream& stream, bool on = debugAsked()) : stream_(stream), on_(on) {}

    // A line may quote the platform, which must neither forge another line nor steer a terminal.
    void write(const std::string& line) override {
        if (!on_)
            return;
        const auto isControl = [](unsigned char byte) { return byte < ' '; };
        std::string plain = line;
        std::ranges::replace_if(plain, isControl, ' ');
        stream_ << plain + '\n';
    }

private:
    std::ostream& stream_;
    bool on_;
};

} // namespace desktop
