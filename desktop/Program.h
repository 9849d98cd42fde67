// The course on a stage: all of the program that is the same with a window and without.
#pragma once

#include "shell/CourseShell.h"
#include "stage/Stage.h"

namespace desktop {

// share/unit4, found from where the running program lies.
std::filesystem::path dataFolder();

class Program {
public:
    // Throws when the content cannot be read.
    Program(const stage::Ports& ports, const stage::TextMetrics& metrics, const std::string& locator,
            const std::filesystem::path& data = dataFolder());

    stage::Stage& stage() { return stage_; }
    shell::CourseShell& shell() { return shell_; }
    const scenery::Library& library() const { return library_; }

private:
    scenery::Library library_;
    shell::DocumentClasses kinds_;
    stage::Stage stage_;
    shell::CourseShell& shell_;
};

} // namespace desktop
