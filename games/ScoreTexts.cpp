/*
 * Records the score before it writes any text, so the high score shown already includes this game.
 */
#include "games/ScoreTexts.h"

#include "stage/Clip.h"
#include "stage/TextField.h"

namespace games {
namespace {

constexpr int kPlainLook = 1, kCheeringLook = 2;

} // namespace

bool earnsCheer(Ending ending, int score) {
    return ending == Ending::timeUp && score > 0;
}

void showScores(stage::Node& face, int score, GameStore& store, bool cheer) {
    for (const auto& [instance, points] :
         {std::pair{"txt_score", score}, {"txt_max_score", store.recordScore(score)}}) {
        auto& field = face.get<stage::TextField>(instance);
        // "Score: " with 12 points becomes "Score: *12*". A second call on the same face would
        // append another number.
        field.setMarkup(field.text() + '*' + std::to_string(points) + '*');
    }
    if (auto* verdict = face.find<stage::Clip>("verdict"))
        verdict->gotoAndStop(cheer ? kCheeringLook : kPlainLook);
}

} // namespace games
