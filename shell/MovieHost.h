// The scene that shows one document at a time. It checks the session before every load, and whatever goes wrong
// leads back to the unit menu.
#pragma once

#include "shell/Screen.h"
#include "shell/api/ActivityDocument.h"
#include "shell/api/SoapCall.h"

namespace shell {

class MovieHost : public Screen, public ShellApi {
public:
    static constexpr int kFrame = 374;

    MovieHost(CourseShell& shell, const DocumentClasses& classes);

    // Enters the host scene for that document.
    void open(const std::string& rutaDocumento);
    ActivityDocument* document() const { return document_.get(); }

    ModuleContext& context() override { return session_.context; }
    void goMovie(const std::string& pageCode) override;
    void exitMovie(const std::string& pageCode) override;
    void avancePaginas(const std::string& pageCode) override;
    void reportSaved(const std::string& pageCode, bool saved) override;

private:
    void enter();
    void verificaAvanceConexionAPP();
    void loadDocument();
    void unload();

    const DocumentClasses& classes_;
    SoapCall check_;
    std::string rutaDocumento_;
    stage::Ref<ActivityDocument> document_;
};

} // namespace shell
