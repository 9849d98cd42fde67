#include "shell/CourseShell.h"

#include "stage/Stage.h"

namespace shell {

CourseShell::CourseShell(const scenery::Library& library, const DocumentClasses& classes, std::string locator)
    : Clip(MovieHost::kFrame), library_(library), login_(*this, std::move(locator)), mainMenu_(*this), unitMenu_(*this),
      host_(*this, classes) {}

void CourseShell::exitApp() {
    stage().ports().window.quit();
}

} // namespace shell
