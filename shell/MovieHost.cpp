#include "shell/MovieHost.h"

#include "shell/CourseShell.h"
#include "stage/Stage.h"

namespace shell {
namespace {

constexpr std::size_t kSlotIndex = 1; // above the scene's backdrop, below all the rest of it

} // namespace

MovieHost::MovieHost(CourseShell& shell, const DocumentClasses& classes)
    : Screen(shell, scene::kHost, {kFrame, kFrame}, "shell/host"), classes_(classes), check_(shell) {
    placeProps();
    shell.onFrame(kFrame, [this] { enter(); });
    // A late answer to a logout can take the shell away from under a document.
    shell.onFrame(1, [this] { unload(); });
}

void MovieHost::open(const std::string& rutaDocumento) {
    rutaDocumento_ = rutaDocumento;
    shell_.gotoAndStop(scene::kHost);
}

void MovieHost::enter() {
    shell_.stage().setFrameRate(stage::kUsualFrameRate);
    stage::Node& exit = shell_.get("bt_exit");
    exit.on(stage::Event::click, [this] { shell_.leave(); });
    // While the document may not be left, its exit stands dim, and a click on it does nothing: it still takes the
    // click, which would otherwise reach whatever of the document lies beneath.
    exit.on(stage::Event::frame,
            [this, &exit] { ActivityDocument::showWayOut(exit, shell_.wayOut() != CourseShell::WayOut::refused); });
    verificaAvanceConexionAPP();
    shell_.stop();
}

void MovieHost::verificaAvanceConexionAPP() {
    const auto backToUnit = [this] { shell_.gotoAndPlay(scene::kUnit); };
    const auto checked = [this, backToUnit](const SoapValue& response) {
        readsAs(response.value(0), 1) ? loadDocument() : backToUnit();
    };
    check_.send(session_.urlUvoSoap, SoapRequest("verificaConexion").with("usuario_id", session_.v_id_usuario),
                {checked, backToUnit, backToUnit});
}

void MovieHost::loadDocument() {
    stage::Mixer& mixer = shell_.stage().mixer();
    mixer.stopAll();
    mixer.volume = 1;
    try {
        auto loaded = classes_.load(rutaDocumento_, shell_.library(), *this);
        loaded->name = "loader";
        document_ = *loaded;
        shell_.get("waiting").visible = false;
        shell_.insert(kSlotIndex, std::move(loaded));
    } catch (const scenery::ContentError&) {
        shell_.gotoAndPlay(scene::kUnit);
    }
}

void MovieHost::unload() {
    check_.abandon();
    const auto& onStage = shell_.stage().root().children();
    while (onStage.size() > 1)
        onStage.back()->remove();
    if (document_)
        document_->remove();
}

void MovieHost::goMovie(const std::string& pageCode) {
    unload();
    // Nothing but a lesson page's code ever becomes a path.
    if (!PageCode::parse(pageCode))
        return shell_.gotoAndPlay(scene::kUnit);
    rutaDocumento_ = "U4/" + pageCode;
    shell_.get("waiting").visible = true;
    verificaAvanceConexionAPP();
}

void MovieHost::exitMovie(const std::string& pageCode) {
    unload();
    avancePaginas(pageCode);
    shell_.gotoAndPlay(session_.targetMenu);
}

void MovieHost::avancePaginas(const std::string& pageCode) {
    shell_.pageMarks().record(pageCode);
}

void MovieHost::reportSaved(const std::string& pageCode, bool saved) {
    if (saved)
        session_.notSaved.erase(pageCode);
    else
        session_.notSaved.insert(pageCode);
}

} // namespace shell
