// The debug output, written to a stream.
#pragma once

#include "stage/Ports.h"

#include <algorithm>
#include <ostream>

namespace desktop {

class DebugStream : public stage::DebugOutput {
public:
    explicit DebugStream(std::ostream& stream) : stream_(stream) {}

    // A line may quote the platform, which must neither forge another line nor steer a terminal.
    void write(const std::string& line) override {
        const auto isControl = [](unsigned char byte) { return byte < ' '; };
        std::string plain = line;
        std::ranges::replace_if(plain, isControl, ' ');
        stream_ << plain + '\n';
    }

private:
    std::ostream& stream_;
};

} // namespace desktop
