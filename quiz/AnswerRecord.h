// What a quiz remembers of each question, for the platform and for the review.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace quiz {

inline constexpr const char* kCorrecta = "Correcta";
inline constexpr const char* kIncorrecta = "Incorrecta";

struct AnswerRecord {
    int v_id_pregunta = 0;
    std::string v_titulo_pregunta;
    std::string v_respuesta_plataforma; // the expected answer
    std::string v_respuesta_usuario{};
    std::string v_valor_respuesta{}; // the verdict; empty until there is one

    bool right() const { return v_valor_respuesta == kCorrecta; }
};

using AnswerRecords = std::vector<AnswerRecord>;

// The counts are taken from the records, so that the two can never disagree.
struct Score {
    explicit Score(const AnswerRecords& records)
        : v_respuestas_correctas(std::ranges::count(records, kCorrecta, &AnswerRecord::v_valor_respuesta)),
          v_respuestas_incorrectas(std::ranges::count(records, kIncorrecta, &AnswerRecord::v_valor_respuesta)) {}

    long total() const { return v_respuestas_correctas + v_respuestas_incorrectas; }

    long v_respuestas_correctas;
    long v_respuestas_incorrectas;
};

} // namespace quiz
