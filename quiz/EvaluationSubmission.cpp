/*
 * Sends the result of a finished quiz and, once that is answered, the time spent. The constructor
 * starts the chain: `saveEvaluacion` sends the answers, its acceptance calls `guardarAvance`, and
 * the acceptance of that lets the quiz play on. Both requests go through `send`, which leads
 * failures to `fail`, where the popup is shown. The popup's resend starts the chain again from the
 * answers. `holds_` and the `saved_` callback keep the quiz and the shell informed on the way.
 */
#include "quiz/EvaluationSubmission.h"

#include "shell/api/TimeReport.h"
#include "stage/Stage.h"

namespace quiz {
namespace {

using shell::Message;
using shell::MessagePopup;

// The frames of `envio`, which tells the pupil how the sending stands.
constexpr int kSending = 1;
constexpr int kNotSent = 2;

shell::SoapRequest registraEvaluacion(const EvaluationSubmission::Attempt& attempt, stage::DebugOutput& debug) {
    // The request gets the text after `xmlSafe`, while the debug output gets it unchanged.
    const auto addText = [&debug](pugi::xml_node parent, const char* name, const std::string& text) {
        parent.append_child(name).text() = shell::xmlSafe(text).c_str();
        debug.note(name, text);
    };
    shell::SoapRequest request("registraEvaluacion");
    pugi::xml_node datos = request.addParameter("datos");

    const pugi::xml_node usuario = datos.append_child("datos_usuario");
    addText(usuario, "usuario_id", attempt.module.idUsuarioApp);
    addText(usuario, "curso", attempt.module.v_cursoApp);
    addText(usuario, "id_unidad", attempt.module.v_id_unidadApp);
    addText(usuario, "id_modulo", attempt.module.v_id_moduloApp);
    addText(usuario, "id_unidad_modulo", attempt.module.v_id_unidad_moduloApp);
    addText(usuario, "fecha_ini", attempt.chronometer.v_fecha_iniApp());
    addText(usuario, "hora_ini", attempt.chronometer.v_hora_iniApp());

    const Score score(attempt.records);
    pugi::xml_node preguntas = datos.append_child("preguntas");
    preguntas.append_attribute("total_preguntas") = score.total();
    preguntas.append_attribute("total_respuestas_correctas") = score.v_respuestas_correctas;
    preguntas.append_attribute("total_respuestas_incorrectas") = score.v_respuestas_incorrectas;
    // Read when the request is built, so a retry reports a later time here, whereas `Ttotal_` was
    // fixed at construction.
    preguntas.append_attribute("tiempo_total") = attempt.chronometer.v_cronometro().c_str();
    for (const pugi::xml_attribute attribute : preguntas.attributes())
        debug.note(attribute.name(), attribute.value());
    for (const AnswerRecord& record : attempt.records) {
        const pugi::xml_node pregunta = preguntas.append_child("pregunta");
        addText(pregunta, "id_pregunta", std::to_string(record.v_id_pregunta));
        addText(pregunta, "titulo_pregunta", record.v_titulo_pregunta);
        addText(pregunta, "respuesta_plataforma", record.v_respuesta_plataforma);
        addText(pregunta, "respuesta_usuario", record.v_respuesta_usuario);
        addText(pregunta, "valor_respuesta", record.v_valor_respuesta);
    }
    debug.write(request.text());
    return request;
}

} // namespace

// `Ttotal_` is taken from the member `attempt_`, since the parameter has been moved from by then.
// This relies on `attempt_` being declared before it.
EvaluationSubmission::EvaluationSubmission(stage::Clip& quiz, Attempt attempt, std::function<void(bool)> saved)
    : quiz_(quiz), attempt_(std::move(attempt)), saved_(std::move(saved)), Ttotal_(attempt_.chronometer.Ttotal()) {
    // A retry sends the result again even when only the time was lost.
    quiz_.get<MessagePopup>("popMensajes").resend = [this] { saveEvaluacion(); };
    // Reported before the first request goes out, so the shell already counts the answers as
    // unsaved while the sending runs.
    saved_(false);
    saveEvaluacion();
}

void EvaluationSubmission::saveEvaluacion() {
    quiz_.get<stage::Clip>("envio").gotoAndStop(kSending);
    send(registraEvaluacion(attempt_, quiz_.stage().ports().debug), [this] { guardarAvance(); });
}

void EvaluationSubmission::guardarAvance() {
    send(shell::registraTiempo(attempt_.module, attempt_.nombrepaso, Ttotal_), [this] {
        // Cleared before the quiz plays on, so that `mayBeLeft` already allows leaving when the
        // next frames run.
        holds_ = false;
        saved_(true);
        quiz_.play();
    });
}

void EvaluationSubmission::send(const shell::SoapRequest& request, stage::Script accepted) {
    const auto answered = [this, accepted = std::move(accepted)](const shell::SoapValue& response) {
        // The returned value is just noted. Any response that reaches this handler moves the chain
        // on, with or without a value.
        if (const shell::PlatformValue returned = response.value(0))
            quiz_.stage().ports().debug.note("return", *returned);
        accepted();
    };
    // An unreadable response is final at once. For an input or output error the retry counter
    // picks the message, and so decides whether another try is offered.
    call_.send(attempt_.module.urlUvoSoapApp, request,
               {.answered = answered,
                .unreadable = [this] { fail(Message::finalError); },
                .ioError = [this] { fail(reintentos_.countError()); }});
}

void EvaluationSubmission::fail(Message message) {
    // With a message other than the final error the answers stay held, because the popup's resend
    // may still save them. After the final error the pupil may leave.
    holds_ = message != Message::finalError;
    saved_(false);
    quiz_.get<stage::Clip>("envio").gotoAndStop(kNotSent);
    quiz_.get<MessagePopup>("popMensajes").show(message);
}

} // namespace quiz
