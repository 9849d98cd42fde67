// The platform's account of the unit and its modules: the answer to `obtieneDatosModulo`.
#pragma once

#include "shell/api/SoapAnswer.h"

namespace shell {

std::string lessonCode(int lesson);
std::string quizCode(int lesson);
inline constexpr const char* kPostTestCode = "Level 5_u4_pretest4";

struct ModuleRecord {
    PlatformValue cod_modulo{};
    PlatformValue id_modulo{};
    PlatformValue id_unidad_modulo{};
    PlatformValue cursar_modulo{};   // it may be taken now
    PlatformValue modulo_cursado{};  // it was taken and is closed
    PlatformValue modulo_aprobado{}; // it was passed
    PlatformValue modulo_pasos{};    // the list of done pages

    // The items of the list of done pages, where "0" is none.
    std::size_t sacaTotalPasos() const;
};

struct UnitRecord {
    PlatformValue curso{};
    PlatformValue id_unidad{};
    PlatformValue unidad_libre{}; // 0 when the unit is taken in order
    PlatformValue cursar_unidad{};
    PlatformValue aprueba_post_test{}; // the post test is due
    std::vector<ModuleRecord> modules{};

    // A unit that is not open has no modules.
    static UnitRecord read(const SoapValue& returned);

    bool open() const { return curso != "" && readsAs(cursar_unidad, 1); }
    // The last one listed under that code; an empty record when there is none.
    ModuleRecord module(const std::string& code) const;
};

} // namespace shell
