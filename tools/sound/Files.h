// The makers' dealings with the disk: whole files, and a folder for work in progress.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tools {

// Both throw std::runtime_error on failure.
std::string readFile(const std::filesystem::path& file);
void writeFile(const std::filesystem::path& file, std::string_view bytes);

// A fresh temporary folder that goes, with all it holds, when this object does.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

} // namespace tools
