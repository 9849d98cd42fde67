#include "shell/CourseShell.h"

#include "shell/Dialog.h"
#include "stage/Stage.h"

namespace shell {

CourseShell::CourseShell(const scenery::Library& library, const DocumentClasses& classes, std::string locator)
    : Clip(MovieHost::kFrame), library_(library), login_(*this, std::move(locator)), mainMenu_(*this), unitMenu_(*this),
      host_(*this, classes) {
    on(stage::Event::close, [this] { leave(); });
}

void CourseShell::exitApp() {
    stage().ports().window.quit();
}

// A document is left at once, unless it holds answers that are still to be sent. A menu's message 5 hides its exit
// button and leaves one way out, which quits at once as well. Elsewhere the exit question is asked, and a second
// request leaves it open; before the login screen has its exit button, there is nothing to ask.
CourseShell::WayOut CourseShell::wayOut() const {
    if (currentScene() == scene::kHost) {
        const ActivityDocument* document = host_.document();
        return document != nullptr && !document->mayBeLeft() ? WayOut::refused : WayOut::atOnce;
    }
    const auto* message = find<MessagePopup>("popMensajes");
    if (currentScene() == scene::kUnit && message != nullptr && message->message() == Message::finalError)
        return WayOut::atOnce;
    return find<Dialog>("popupSalir") != nullptr ? WayOut::asked : WayOut::atOnce;
}

void CourseShell::leave() {
    switch (wayOut()) {
    case WayOut::atOnce: return exitApp();
    case WayOut::asked: return get<Dialog>("popupSalir").open();
    case WayOut::refused: return;
    }
}

} // namespace shell
