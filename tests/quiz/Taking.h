// Steps through a quiz that several tests share.
#pragma once

#include "quiz/QuizEngine.h"
#include "tests/support/Pupil.h"

namespace tests {

// Runs until the next question waits for its answer.
inline void awaitQuestion(Pilot& pilot) {
    pilot.runUntil([&pilot] { return pilot.get<quiz::QuizEngine>("loader").atWaitFrame(); }, 10);
}

// Clicks alternative A of every question of a choice quiz, and runs to its final frame.
inline void answerAllWithA(Pilot& pilot) {
    const auto& engine = pilot.get<quiz::QuizEngine>("loader");
    pilot.runUntil([&] {
        if (engine.atWaitFrame())
            pilot.click("alternativaA");
        return engine.currentFrame() >= engine.frameOf("final");
    });
}

struct SentAnswer {
    std::string id;
    std::string question;
    std::string expected;
    std::string given;
    std::string verdict;
};

// The records of the last result that was sent.
inline std::vector<SentAnswer> sentAnswers(Pilot& pilot) {
    const auto results = pilot.wire().sent("registraEvaluacion");
    pugi::xml_document request;
    if (results.empty() ||
        !request.load_string(results.back().request.body.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        throw std::runtime_error("no well-formed result was sent");
    std::vector<SentAnswer> answers;
    for (const pugi::xpath_node found : request.select_nodes("//pregunta")) {
        const auto text = [&found](const char* name) { return found.node().child_value(name); };
        answers.push_back({text("id_pregunta"), text("titulo_pregunta"), text("respuesta_plataforma"),
                           text("respuesta_usuario"), text("valor_respuesta")});
    }
    return answers;
}

} // namespace tests
