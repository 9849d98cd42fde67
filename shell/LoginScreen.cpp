/*
 * Carries a pupil from the form to the main menu. A press or Enter starts validaLogin, and each
 * request after the first is sent from the success handler of the one before it. The first answer
 * gives the address that the other two requests go to, the second gives the user id and the
 * pupil's record, and the third lets the shell move on. Whatever stops the chain on the way ends
 * in fail, which frees the form and shows a message.
 */
#include "shell/LoginScreen.h"

#include "shell/CourseShell.h"
#include "stage/InputField.h"
#include "stage/Stage.h"

namespace shell {

using stage::InputField;

// The text for an unknown user is read in the initialiser list, ahead of placeProps, which ends by
// checking that all the content has been read.
LoginScreen::LoginScreen(CourseShell& shell, std::string locator)
    : Screen(shell, scene::kLogin, {1, kFormFrame}, "shell/login"), urlSoapServerUvo_(std::move(locator)),
      unknownUser_(content_["unknownUser"].text()), chain_(shell) {
    builder_.defineClip("MessagePopup", [] { return std::make_unique<MessagePopup>(); });
    defineExitConfirm([this] { shell_.exitApp(); });
    placeProps();
    shell.onFrame(1, [this] {
        shell_.stage().setFrameRate(kHurriedFrameRate);
        // A pupil who starts typing before the form is there loses nothing of it.
        shell_.stage().holdKeys();
    });
    shell.onFrame(kFormFrame, [this] { enter(); });
}

void LoginScreen::enter() {
    shell_.stage().setFrameRate(stage::kUsualFrameRate);
    // Each arrival at the form starts a fresh session, so the user id, the addresses and the list
    // of unsaved pages of an earlier login are gone.
    session_ = {};
    shell_.pageMarks().resetForLogin();
    shell_.stop();
    wireExitButton();
    onClick("login_btn", [this] { validaLogin(); });

    auto& user = shell_.get<InputField>("user");
    auto& pass = shell_.get<InputField>("pass");
    // Enter in the name field moves on to the password while that is empty, and sends the form
    // once it is filled.
    user.onEnter = [this, &pass] { pass.text().empty() ? pass.focus() : validaLogin(); };
    pass.onEnter = [this] { validaLogin(); };
    user.focus();
    // The held keys are let go only after the name field has the focus, so that early typing lands
    // there.
    shell_.stage().letKeysGo();
}

void LoginScreen::validaLogin() {
    chain_.abandon();
    setBusy(true);
    show(Message::none);
    const Credentials typed{shell_.get<InputField>("user").text(), shell_.get<InputField>("pass").text()};
    // Only a form with both fields empty is stopped here: a name without a password still goes to
    // the server.
    if (typed.v_usuario.empty() && typed.v_clave.empty())
        fail(Message::emptyFields);
    else
        validaUrlUsuario(typed);
}

void LoginScreen::validaUrlUsuario(const Credentials& typed) {
    // The credentials are copied into the handler, because the answer comes after validaLogin and
    // its local have ended.
    const auto located = [this, typed](const SoapValue& response) {
        const std::string answer = response[0].value(0).value_or("");
        if (trimmed(answer) == "0")
            return refuse(unknownUser_);
        const auto endpoint = webAddress(answer);
        if (!endpoint)
            throw UnreadableAnswer();
        // The address is kept twice: the shell's own requests use the session's copy, and
        // documents get theirs through the context.
        session_.urlUvoSoap = session_.context.urlUvoSoapApp = *endpoint;
        validaDatosLogin(typed);
    };
    chain_.send(urlSoapServerUvo_, SoapRequest("obtieneWSUsuario").with("usuario", typed.v_usuario),
                {located, failing(Message::connectionError), [this] { fail(session_.reintentos.countError()); }});
}

void LoginScreen::validaDatosLogin(const Credentials& typed) {
    const auto answered = [this](const SoapValue& response) {
        // Position 1 has two meanings: after a 1 at position 0 it is the user id, otherwise it is
        // the reason to show the pupil.
        const SoapValue returned = response[0];
        const std::string mensajeAPK = returned.value(1).value_or("");
        if (!readsAs(returned.value(0), 1)) {
            shell_.get<InputField>("pass").setText({});
            shell_.get<InputField>("user").setText({});
            shell_.get<InputField>("user").focus();
            return refuse(mensajeAPK);
        }
        session_.context.idUsuarioApp = mensajeAPK;
        const SoapValue record = returned[2];
        const auto text = [&record](std::size_t position) { return record.value(position).value_or(""); };
        // Positions 2 and 4 stay optional, so a missing value remains missing there; the other
        // four turn into empty text.
        session_.pupil = {text(0), text(1), record.value(2), text(3), record.value(4), text(5)};
        verificaConexionAPP();
    };
    chain_.send(session_.urlUvoSoap,
                SoapRequest("login")
                    .with("usuario", typed.v_usuario)
                    .with("clave", typed.v_clave)
                    .with("modulo", lessonCode(1)),
                {answered, failing(Message::finalError), failing(Message::connectionError)});
}

void LoginScreen::verificaConexionAPP() {
    const auto checked = [this](const SoapValue& response) {
        // Here the flag stands at the top of the answer, not inside response[0] as in the login
        // answer.
        readsAs(response.value(0), 1) ? shell_.gotoAndPlay(scene::kMain) : fail(Message::finalError);
    };
    session_.v_id_usuario = session_.context.idUsuarioApp;
    chain_.send(session_.urlUvoSoap, SoapRequest("verificaConexion").with("usuario_id", session_.v_id_usuario),
                {checked, failing(Message::connectionError), failing(Message::connectionError)});
}

void LoginScreen::setBusy(bool busy) const {
    shell_.get<stage::Clip>("login_datos_mc").gotoAndStop(busy ? 2 : 1);
}

void LoginScreen::fail(Message message) const {
    setBusy(false);
    show(message);
}

stage::Script LoginScreen::failing(Message message) const {
    return [this, message] { fail(message); };
}

void LoginScreen::refuse(const std::string& respuesta_plataforma) const {
    fail(Message::refusal);
    shell_.get<stage::TextField>("mensajePopup").setText(respuesta_plataforma);
}

} // namespace shell
