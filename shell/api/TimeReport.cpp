/*
 * Rounds a clock reading to seconds, and packs a module's ids, a step name and a total into one
 * request, without sending it.
 */
#include "shell/api/TimeReport.h"

#include <cmath>

namespace shell {

long wholeSeconds(const stage::Clock& clock) {
    return std::lround(clock.milliseconds() / 1000);
}

SoapRequest registraTiempo(const ModuleContext& module, const std::string& nombrepaso, long Ttotal) {
    SoapRequest request("registraTiempo");
    // `with` returns a reference and a pugixml document cannot be copied, so the chain fills a
    // local, which is then returned.
    request.with("usuario_id", module.idUsuarioApp)
        .with("curso", module.v_cursoApp)
        .with("id_modulo", module.v_id_moduloApp)
        .with("id_unidad", module.v_id_unidadApp)
        .with("paso", "1")
        .with("nombre_paso", nombrepaso)
        .with("Ttotal", std::to_string(Ttotal));
    return request;
}

} // namespace shell
