// What the shell knows between one login screen and the next.
#pragma once

#include "shell/api/MessagePopup.h"
#include "shell/api/PlatformValue.h"
#include "shell/api/ShellApi.h"

#include <set>

namespace shell {

// The pupil's record in the login answer.
struct Pupil {
    std::string nombreApellidoAPK;
    std::string colegioAPK;
    PlatformValue v_mensajeAPK;
    std::string v_contenido_mensajeAPK;
    PlatformValue v_vozAPK;
    std::string v_voz_urlAPK;
};

struct Session {
    std::string urlUvoSoap;
    std::string v_id_usuario;
    Pupil pupil;
    ModuleContext context;
    RetryCounter reintentos;
    int myAvatar = 1;
    std::string targetMenu;
    // The documents that told the pupil that their work was not saved, and have not saved it since.
    std::set<std::string> notSaved;
};

} // namespace shell
