// All that a document may ask of the shell.
#pragma once

#include <string>

namespace shell {

// The module being played, as the platform described it. A document copies what it needs at its set-up frame.
struct ModuleContext {
    std::string urlUvoSoapApp; // the pupil's endpoint
    std::string idUsuarioApp;
    std::string v_cursoApp;
    std::string v_id_unidadApp;
    std::string v_id_moduloApp;
    std::string v_id_unidad_moduloApp;
    std::string v_modulo_pasosLeccionesApp; // the lesson's done pages; the only member that documents write
};

// A page code is "L1P1" to "L8P8", "eval1" to "eval8", or "pre2" for the post test.
class ShellApi {
public:
    virtual ~ShellApi() = default;

    virtual ModuleContext& context() = 0;
    // Both unload the calling document at once: the first for a lesson page, the second for the menu.
    virtual void goMovie(const std::string& pageCode) = 0;
    virtual void exitMovie(const std::string& pageCode) = 0;
    virtual void avancePaginas(const std::string& pageCode) = 0;
    // Whether the platform took what the pupil did in that document, or the document had to say it did not.
    virtual void reportSaved(const std::string& pageCode, bool saved) = 0;
};

} // namespace shell
