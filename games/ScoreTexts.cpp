#include "games/ScoreTexts.h"

#include "stage/TextField.h"

namespace games {

void showScores(stage::Node& face, int score, GameStore& store) {
    for (const auto& [instance, points] :
         {std::pair{"txt_score", score}, {"txt_max_score", store.recordScore(score)}}) {
        auto& field = face.get<stage::TextField>(instance);
        field.setMarkup(field.text() + '*' + std::to_string(points) + '*');
    }
}

} // namespace games
