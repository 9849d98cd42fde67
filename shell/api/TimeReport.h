// The request by which a page or a quiz tells the platform how long it took.
#pragma once

#include "shell/api/ShellApi.h"
#include "shell/api/SoapRequest.h"
#include "stage/Ports.h"

namespace shell {

// The clock, rounded to whole seconds.
long wholeSeconds(const stage::Clock& clock);

SoapRequest registraTiempo(const ModuleContext& module, const std::string& nombrepaso, long Ttotal);

} // namespace shell
