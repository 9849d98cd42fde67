/*
 * Answers one SOAP request at a time. The endpoint and operation name pick a member function,
 * which reads the parameters, asks the records and fills in the answer. The read helpers check the
 * input and throw BadRequest, which becomes a client fault, so the operations go on with checked
 * values only. Requests that record work also need an open session and a unit that is not closed.
 */
#include "standin/Platform.h"

#include <map>

namespace standin {
namespace {

constexpr int kAnswered = 200;
constexpr int kFault = 500;

void require(bool holds, const char* complaint) {
    if (!holds)
        throw BadRequest(complaint);
}

// The set puts the pages in ascending order without repeats: 5, 2, 5 gives "2,5". No pages at all
// is written as "0", not as an empty text.
std::string pageList(const std::set<int>& pages) {
    std::string list;
    for (int page : pages)
        list.append(list.empty() ? "" : ",").append(std::to_string(page));
    return list.empty() ? "0" : list;
}

// A module without work still gets all its fields, with a score of 0 and pages "0".
void writeModule(const ModuleProgress& progress, Value out) {
    out.add("codigo", progress.module.code)
        .add("id_modulo", progress.module.id)
        .add("id_unidad_modulo", progress.module.unitModuleId())
        .add("tipo", progress.module.kind == Module::Kind::lesson ? "leccion" : "evaluacion")
        .add("cursar_modulo", progress.open)
        .add("modulo_cursado", progress.done)
        .add("puntaje", progress.work.best.right)
        .add("puntaje_total", progress.module.questions)
        .add("aprobado", progress.passed)
        .add("pasos", pageList(progress.work.pages));
}

// The module id alone would find the module, but a request that names another course or unit is
// refused as well.
const Module& readModule(const Parameters& in) {
    const Module* module = findModule(&Module::id, in.number("id_modulo"));
    require(module && in.number("curso") == kCourseId && in.number("id_unidad") == kUnitId,
            "No such course, unit or module");
    return *module;
}

// Returns the step in the form the records keep. A quiz has one named step, which must match
// exactly; a lesson's step is its page number, turned back into text so that Records::workOf can
// read it as a number again.
std::string readStep(const Parameters& in, const Module& module) {
    require(in.text("paso") == "1", "paso is not 1");
    if (module.kind != Module::Kind::lesson) {
        require(in.text("nombre_paso") == module.step, "nombre_paso does not name this quiz");
        return module.step;
    }
    const int page = in.number("nombre_paso");
    require(page >= 1 && page <= kPagesPerLesson, "The lesson has no such page");
    return std::to_string(page);
}

// The verdict is kept as sent. It is checked for being one of the two known words, not against the
// expected and given answers.
Answer readAnswer(const Parameters& in) {
    const std::string verdict = in.text("valor_respuesta");
    require(verdict == "Correcta" || verdict == "Incorrecta", "No such verdict");
    return {in.number("id_pregunta"), in.text("titulo_pregunta"), in.text("respuesta_plataforma"),
            in.text("respuesta_usuario"), verdict};
}

Result readResult(const Parameters& heading, const Parameters& questions) {
    const Score score{questions.numberAttribute("total_respuestas_correctas"),
                      questions.numberAttribute("total_preguntas")};
    // Right and wrong answers must make up the total: 9 of 14 needs 5 wrong ones. A total of zero
    // is refused because a share of right answers is later computed by dividing by it.
    require(score.total > 0 && score.total - score.right == questions.numberAttribute("total_respuestas_incorrectas"),
            "The counts do not add up");
    Result result{heading.text("fecha_ini"), heading.text("hora_ini"), questions.textAttribute("tiempo_total"), score};
    for (pugi::xml_node question : questions.groups("pregunta"))
        result.answers.push_back(readAnswer(Parameters(question)));
    return result;
}

} // namespace

Reply Platform::answer(Endpoint endpoint, std::string_view xml) {
    // Held for the whole request, so the checks and writes of one operation are not mixed with
    // those of another, and the one database connection is used by one thread at a time.
    const std::scoped_lock lock(mutex_);
    try {
        const SoapRequest request(xml);
        const Operation operation = operationAt(endpoint, request.operation());
        SoapAnswer soap(request.operation());
        (this->*operation)(request.parameters(), soap.returned());
        // The text is made only after the operation has returned. If it throws halfway, the partly
        // filled answer is dropped and a fault goes out instead.
        return {kAnswered, soap.xml()};
    } catch (const BadRequest& error) {
        return {kFault, soapFault("Client", error.what())};
    } catch (const std::exception& error) {
        return {kFault, soapFault("Server", error.what())};
    }
}

Platform::Operation Platform::operationAt(Endpoint endpoint, const std::string& name) {
    // The endpoint is part of the key, so "login" sent to the locator is refused although the
    // school knows it.
    static const std::map<std::pair<Endpoint, std::string>, Operation> kOperations{
        {{Endpoint::locator, "obtieneWSUsuario"}, &Platform::locate},
        {{Endpoint::school, "login"}, &Platform::logIn},
        {{Endpoint::school, "verificaConexion"}, &Platform::checkSession},
        {{Endpoint::school, "cerrarSesion"}, &Platform::logOut},
        {{Endpoint::school, "obtieneDatosModulo"}, &Platform::describeUnit},
        {{Endpoint::school, "registraTiempo"}, &Platform::recordTime},
        {{Endpoint::school, "registraEvaluacion"}, &Platform::recordResult},
    };
    require(kOperations.contains({endpoint, name}), "No such operation at this endpoint");
    return kOperations.at({endpoint, name});
}

void Platform::locate(const Parameters& in, Value out) {
    out.set(records_.pupilNamed(in.text("usuario")) ? schoolUrl_ : "0");
}

void Platform::logIn(const Parameters& in, Value out) {
    // An unknown module is a fault, while wrong credentials get a normal answer with `valida`
    // false.
    require(findModule(&Module::code, in.text("modulo")), "No such module");
    const std::string password = in.text("clave");
    const std::optional<Pupil> pupil = records_.pupilNamed(in.text("usuario"));
    // An unknown user and a wrong password get the same message, so the answer does not tell which
    // it was.
    if (!pupil || !passwordMatches(password, pupil->password)) {
        out.add("valida", false).add("mensaje", "Usuario o clave incorrectos. Inténtalo de nuevo.");
        return;
    }
    records_.openSession(*pupil);
    // On success `mensaje` carries the pupil's id instead of a message. Later requests send it
    // back as `usuario_id`.
    out.add("valida", true).add("mensaje", pupil->id);
    out.group("alumno")
        .add("nombre", pupil->name)
        .add("colegio", pupil->school)
        .add("tiene_mensaje", !pupil->message.empty())
        .add("contenido_mensaje", pupil->message)
        .add("tiene_voz", !pupil->voiceUrl.empty())
        .add("url_voz", pupil->voiceUrl);
}

void Platform::checkSession(const Parameters& in, Value out) {
    out.set(pupilInSession(in) ? "1" : "0");
}

// Closing a closed session succeeds too: it is how a pupil who lost theirs gets back to the login screen.
void Platform::logOut(const Parameters& in, Value out) {
    // Looks the pupil up by id alone, without asking for an open session. Only an unknown id gives
    // "0".
    const std::optional<Pupil> pupil = records_.pupilWithId(in.text("usuario_id"));
    if (pupil)
        records_.closeSession(*pupil);
    out.set(pupil ? "1" : "0");
}

void Platform::describeUnit(const Parameters& in, Value out) {
    const std::optional<Pupil> pupil = pupilInSession(in);
    // An unknown module or a missing session is not a fault here: the answer keeps its usual
    // fields, empty or false, with an empty group of modules.
    if (!findModule(&Module::code, in.text("modulo")) || !pupil) {
        out.add("curso", ""); // "there is nothing for you here"
        out.add("id_unidad", "").add("unidad_libre", false).add("cursar_unidad", false).add("post_test", false);
        out.group("modulos");
        return;
    }
    const Progress progress = progressOf(pupil->access, records_.workOf(*pupil));
    out.add("curso", kCourseId)
        .add("id_unidad", kUnitId)
        .add("unidad_libre", pupil->access == UnitAccess::free)
        .add("cursar_unidad", pupil->access != UnitAccess::closed)
        .add("post_test", progress.postTestDue);
    Value modules = out.group("modulos");
    for (const ModuleProgress& module : progress.modules)
        writeModule(module, modules.group("modulo"));
}

void Platform::recordTime(const Parameters& in, Value out) {
    const Pupil pupil = pupilAtWork(in);
    const Module& module = readModule(in);
    records_.addTime(pupil, module, readStep(in, module), in.number("Ttotal"));
    // The work is read again after the time was added, so the list already holds the lesson page
    // just recorded.
    out.add("resultado", true).add("pasos", pageList(records_.workOf(pupil)[module.name].pages));
}

void Platform::recordResult(const Parameters& in, Value out) {
    // The pupil and module stand in `datos_usuario` and the counts and answers in `preguntas`, so
    // the usual checks are given the inner group rather than the whole request.
    const Parameters data = in.group("datos");
    const Parameters heading = data.group("datos_usuario");
    const Pupil pupil = pupilAtWork(heading);
    const Module& module = readModule(heading);
    require(module.kind != Module::Kind::lesson && heading.number("id_unidad_modulo") == module.unitModuleId(),
            "No such quiz");
    // A result sent twice is stored once, and the repeat is answered with "1" too, so a sender can
    // try again.
    records_.addResult(pupil, module, readResult(heading, data.group("preguntas")));
    out.set("1");
}

// Empty both for an unknown id and for a known pupil without an open session; callers cannot tell
// these apart.
std::optional<Pupil> Platform::pupilInSession(const Parameters& in) const {
    const std::optional<Pupil> pupil = records_.pupilWithId(in.text("usuario_id"));
    return pupil && records_.inSession(*pupil) ? pupil : std::nullopt;
}

// Work is refused with a fault, because the course takes any other answer to mean that it was kept.
Pupil Platform::pupilAtWork(const Parameters& in) const {
    const std::optional<Pupil> pupil = pupilInSession(in);
    if (!pupil)
        throw BadRequest("The pupil has no open session");
    require(pupil->access != UnitAccess::closed, "The unit is closed");
    return *pupil;
}

} // namespace standin
