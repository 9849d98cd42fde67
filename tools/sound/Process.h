// Runs another program and waits for it. No shell is involved, so arguments need no quoting.
#pragma once

#include <string>
#include <vector>

namespace tools {

// The program, looked up in PATH, and then its arguments.
using Command = std::vector<std::string>;

struct ProcessResult {
    int status = 0;     // the exit code, or 128 plus the signal that ended it
    std::string output; // standard output and standard error together
};

// Throws std::runtime_error only if the program cannot be started. Safe on several threads at once.
ProcessResult tryProgram(const Command& command);

// Returns the output. Throws std::runtime_error, quoting the output, unless the program succeeds.
std::string runProgram(const Command& command);

} // namespace tools
