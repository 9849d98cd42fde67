// The debug output, written to a stream when a developer asks for it.
#pragma once

#include "stage/Ports.h"

#include <algorithm>
#include <ostream>
#include <string>

namespace desktop {

class DebugStream : public stage::DebugOutput {
public:
    DebugStream(std::ostream& stream, bool on) : stream_(stream), on_(on) {}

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
