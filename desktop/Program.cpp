/*
 * Builds the library and the document kinds before the stage, because the shell placed at the
 * stage's root is handed both.
 */
#include "desktop/Program.h"

#include "desktop/DocumentKinds.h"

#include <QCoreApplication>

namespace desktop {

std::filesystem::path dataFolder() {
    // A program in /opt/x/bin gives /opt/x/share/unit4.
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "share/unit4";
}

Program::Program(const stage::Ports& ports, const stage::TextMetrics& metrics, const std::string& locator,
                 const std::filesystem::path& data)
    : library_(data, metrics), kinds_(documentKinds()), stage_(ports),
      shell_(stage_.root().emplace<shell::CourseShell>(library_, kinds_, locator)) {}

} // namespace desktop
