#include "shell/CourseShell.h"

#include "shell/Dialog.h"
#include "stage/Stage.h"

namespace shell {

CourseShell::CourseShell(const scenery::Library& library, const DocumentClasses& classes, std::string locator)
    : Clip(MovieHost::kFrame), library_(library), login_(*this, std::move(locator)), mainMenu_(*this), unitMenu_(*this),
      host_(*this, classes) {
    on(stage::Event::close, [this] { closeRequested(); });
}

void CourseShell::exitApp() {
    stage().ports().window.quit();
}

// In a document the exit button quits at once. A menu's message 5 hides its exit button and leaves one way out,
// which quits at once as well. Elsewhere the exit question is asked, and a second request leaves it open; before
// the login screen has its exit button, there is nothing to ask.
void CourseShell::closeRequested() {
    const auto* message = find<MessagePopup>("popMensajes");
    const bool onlyWayOut =
        currentScene() == scene::kUnit && message != nullptr && message->message() == Message::finalError;
    auto* confirm = find<Dialog>("popupSalir");
    if (currentScene() == scene::kHost || onlyWayOut || confirm == nullptr)
        return exitApp();
    confirm->open();
}

} // namespace shell
