// The unit menu. Nothing of it is remembered: on every visit it asks the platform and builds itself, frame by
// frame, from the answer.
#pragma once

#include "shell/ModuleButton.h"
#include "shell/Screen.h"
#include "shell/api/SoapCall.h"

namespace shell {

class UnitMenu : public Screen {
public:
    static constexpr int kWaitingFrame = 259;
    static constexpr int kBuiltFrame = 373;

    explicit UnitMenu(CourseShell& shell);

private:
    void defineClips();

    // The frames, in their order.
    void enter();
    void buildLesson(int lesson);
    void finish();

    // The exchanges.
    void askForUnit(SoapCall& call, const std::string& moduleCode, std::function<void(UnitRecord)> use);
    void obtieneDatosModuloLecciones();
    void obtieneDatosModuloPosttestAPP();
    void CierreSessionAPP();
    void retry();
    void fail(Message message) const;

    // The buttons.
    void pulsadoL(int lesson);
    void pulsadoQ(int lesson);
    void pulsadoPostTest();
    void openModule(const UnitRecord& unit, const std::string& moduleCode, const std::string& rutaDocumento);

    void setLoading(bool loading) const;
    void setMedal(Medal medal) const;
    void showStrips(bool shown) const;
    ModuleButton& button(const char* stem, int number) const;

    SoapCall lessonData_;
    SoapCall postTestData_;
    SoapCall logout_;
    UnitRecord unit_;
    UnitRecord postTestUnit_;
    int sumaLecciones_ = 0;
    int sumaEvaluaciones_ = 0;
};

} // namespace shell
