/*
 * Reads and writes whole files in binary, turning stream failures into exceptions, and ties a
 * temporary folder's life to an object.
 */
#include "tools/sound/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tools {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    if (!input)
        throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << input.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream output(file, std::ios::binary);
    output << bytes;
    // Closing flushes, so a write that fails only now is still seen by the check below.
    output.close();
    if (!output)
        throw std::runtime_error("cannot write " + file.string());
}

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "unit4-XXXXXX";
    // mkdtemp overwrites the X's in place, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a failed deletion does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace tools
