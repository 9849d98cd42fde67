/*
 * Starts a program with its output and errors joined in one pipe, reads that pipe to its end, and
 * then collects the exit status. tryProgram reports whatever status came back, and runProgram
 * builds on it by turning any status but 0 into an exception.
 */
#include "tools/sound/Process.h"

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tools {
namespace {

constexpr int kSignalBase = 128;

// Returns 0, or the reason why the program did not start.
int spawn(const Command& command, int output, pid_t& child) {
    std::vector<char*> arguments;
    // posix_spawnp wants pointers to non-const characters but does not change them. They point
    // into `command`, which must outlive the call.
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A program that reads its input meets the end of it at once instead of waiting for a
    // keyboard.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The copies made by dup2 do not inherit close-on-exec, so they stay open in the program while
    // the pipe's own ends close.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDERR_FILENO);
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

std::string readToEnd(int input) {
    std::string text;
    std::array<char, 4096> buffer;
    for (;;) {
        const ssize_t count = read(input, buffer.data(), buffer.size());
        if (count > 0)
            text.append(buffer.data(), static_cast<std::size_t>(count));
        else if (count == 0 || errno != EINTR)
            return text;
    }
}

int waitFor(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "cannot wait for a program");
    // An exit code of 3 gives 3; an end by signal 9 gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalBase + WTERMSIG(status);
}

} // namespace

ProcessResult tryProgram(const Command& command) {
    const std::string& program = command.at(0);
    // Close-on-exec, or a program started by another thread would hold this pipe open.
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot start " + program);
    const auto [reading, writing] = ends;

    pid_t child = 0;
    const int error = spawn(command, writing, child);
    // While this end is open, the read below would never see the end of the output.
    close(writing);
    // Reading comes before waiting, since a program that fills the pipe would otherwise block for
    // good.
    std::string output = readToEnd(reading);
    close(reading);
    // Checked only now, so that both ends are closed before the throw.
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start " + program);
    return {waitFor(child), std::move(output)};
}

std::string runProgram(const Command& command) {
    ProcessResult result = tryProgram(command);
    if (result.status != 0)
        throw std::runtime_error(command.front() + " failed with status " + std::to_string(result.status) + ": " +
                                 result.output);
    return std::move(result.output);
}

} // namespace tools
