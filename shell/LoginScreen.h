// The opening and the login screen, which turns a user name and a password into a session in three exchanges.
#pragma once

#include "shell/Screen.h"
#include "shell/api/SoapCall.h"

namespace shell {

class LoginScreen : public Screen {
public:
    static constexpr int kFormFrame = 257;

    LoginScreen(CourseShell& shell, std::string locator);

private:
    struct Credentials {
        std::string v_usuario;
        std::string v_clave;
    };

    void enter();
    void validaLogin();
    void validaUrlUsuario(const Credentials& typed);
    void validaDatosLogin(const Credentials& typed);
    void verificaConexionAPP();

    void setBusy(bool busy) const;
    void fail(Message message) const;
    stage::Script failing(Message message) const;
    void refuse(const std::string& respuesta_plataforma) const;

    std::string urlSoapServerUvo_;
    std::string unknownUser_;
    SoapCall chain_; // one call for all three exchanges, so that a new press supersedes the whole chain
};

} // namespace shell
