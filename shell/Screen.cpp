/*
 * Holds what the screens share: loading their content, placing their props on their span of
 * frames, and wiring the exit. A screen defines its clips, calls placeProps, and does its wiring
 * when the shell enters its frame. Messages and the pupil's details go to instances on the shell's
 * timeline, so they depend on which frame is on show.
 */
#include "shell/Screen.h"

#include "shell/CourseShell.h"
#include "shell/Dialog.h"
#include "stage/TextField.h"

namespace shell {
namespace {

// In a screen's file, "$lessons" stands for the course's list of lessons.
scenery::Data screenContent(const scenery::Library& library, const std::string& file) {
    return library.load(file).filled([&library](std::string_view name) {
        return name == "lessons" ? std::optional(library.lessons()) : std::nullopt;
    });
}

} // namespace

Screen::Screen(CourseShell& shell, const char* scene, stage::FrameSpan frames, const std::string& file)
    : shell_(shell), session_(shell.session()), content_(screenContent(shell.library(), file)),
      builder_(shell.library()), frames_(frames) {
    shell.setScene(scene, frames.from);
}

void Screen::placeProps() {
    // The props are read before the check, which would otherwise find "show" unread.
    shell_.place(builder_.placements(content_["show"], frames_));
    content_.checkAllRead();
}

void Screen::defineExitConfirm(stage::Script exitApp) {
    builder_.defineClip("ExitConfirm", [this, exitApp = std::move(exitApp)] {
        auto dialog = std::make_unique<Dialog>();
        // It says that all is saved only while no page or quiz has said otherwise.
        dialog->onFrame(Dialog::kShown, [this, &confirm = *dialog] {
            auto& unsaved = confirm.get<stage::TextField>("sinGuardar_txt");
            // This runs each time the dialog is shown, so it follows the session's current list.
            // Without a text for unsaved work the usual one stays, and exactly one of the two is
            // visible.
            unsaved.visible = !session_.notSaved.empty() && !unsaved.text().empty();
            confirm.get("salir_txt").visible = !unsaved.visible;
        });
        dialog->onClick("bt_yes", exitApp);
        dialog->closeOn("bt_not");
        // "No" is the default: a key alone never ends the program.
        dialog->takeKeys({.escape = "bt_not", .enter = "bt_not"});
        return dialog;
    });
}

void Screen::wireExitButton() const {
    onClick("bt_exit", [this] { shell_.leave(); });
}

// Every outcome of the logout ends the program, so a lost connection cannot keep the pupil in.
void Screen::SalirConexionAPP() const {
    const auto failed = [this] {
        show(Message::connectionError);
        shell_.exitApp();
    };
    SoapCall(shell_).send(session_.urlUvoSoap, SoapRequest("cerrarSesion").with("usuario_id", session_.v_id_usuario),
                          {[this](const SoapValue&) { shell_.exitApp(); }, failed, failed});
}

void Screen::showPupil() const {
    shell_.get<stage::Clip>("avatar_mc").gotoAndStop(session_.myAvatar);
    shell_.get<stage::TextField>("nombre_txt").setText("Hi " + session_.pupil.nombreApellidoAPK + '!');
    shell_.get<stage::TextField>("colegio_txt").setText(session_.pupil.colegioAPK);
}

bool Screen::onShow() const {
    return frames_.contains(shell_.currentFrame());
}

void Screen::show(Message message) const {
    // An answer may come after the shell has moved to another screen; its message is then dropped.
    if (onShow())
        shell_.get<MessagePopup>("popMensajes").show(message);
}

// The instance is looked up at once, so this is called from a frame's handler, when it is on
// stage.
void Screen::onClick(std::string_view instance, stage::Script action) const {
    shell_.get(instance).on(stage::Event::click, std::move(action));
}

} // namespace shell
