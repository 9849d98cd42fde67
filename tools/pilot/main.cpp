// pilot [--locator URL] [--trust CERT] [--seed N]: the program without a window, worked from standard input.
#include "desktop/DebugStream.h"
#include "tools/Headless.h"
#include "tools/pilot/Commands.h"

#include <iostream>

namespace {

tools::PilotSettings readSettings(const std::vector<std::string>& words) {
    tools::PilotSettings settings;
    for (std::size_t index = 0; index < words.size(); index += 2) {
        // Words are read in pairs. An option without its value becomes an empty string and ends in
        // the usage error: in "--seed 7 --trust" the third word has index 2, and 3 is past the
        // end.
        const std::string option = index + 1 < words.size() ? words[index] : "";
        if (option == "--locator")
            settings.locator = words[index + 1];
        else if (option == "--trust")
            settings.trustFile = words[index + 1];
        else if (option == "--seed")
            settings.seed = static_cast<std::uint32_t>(std::stoul(words[index + 1]));
        else
            throw std::runtime_error("usage: pilot [--locator URL] [--trust CERT] [--seed N]");
    }
    return settings;
}

} // namespace

int main(int argc, char** argv) {
    const tools::Headless qt;
    try {
        // Bad options, a seed that is no number, and whatever a command throws out of the loop
        // below all end in the catch, with a message and the failure code.
        tools::Pilot pilot(readSettings({argv + 1, argv + argc}));
        for (std::string line; std::getline(std::cin, line);) {
            if (!line.empty())
                std::cout << tools::runCommand(pilot, line) << std::endl;
            // An empty line runs no command but still brings out the waiting debug lines. The
            // exchange leaves the list empty, so no line is written twice.
            desktop::DebugStream debug(std::cerr, pilot.debug.toTerminal);
            for (const std::string& written : std::exchange(pilot.debug.lines, {}))
                debug.write(written);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "pilot: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
