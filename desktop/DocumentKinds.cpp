/*
 * Builds the table that leads from a class name in the content to the C++ class that runs the
 * document. Each entry ties one string to one type, and several strings may share a type. The
 * strings stand apart from the C++ names: renaming a class here leaves the content valid, while
 * changing a string cuts off the content that uses it. Every call builds a new table and hands it
 * over by value.
 */
#include "desktop/DocumentKinds.h"

#include "activities/BurnedWordGame.h"
#include "activities/CardMatchGame.h"
#include "activities/CounterPerQuestionPage.h"
#include "activities/FeedbackQuestionPage.h"
#include "activities/FindAllPage.h"
#include "activities/LabelChainPage.h"
#include "activities/ListeningHuntPage.h"
#include "activities/OneRightOptionPage.h"
#include "activities/PairingGame.h"
#include "activities/TimedDragPage.h"
#include "games/bounce/BounceGame.h"
#include "games/rounds/DragRoundsGame.h"
#include "games/rounds/SequenceMemoryGame.h"
#include "games/rounds/TimedChoiceGame.h"
#include "games/rounds/TrophyQuestionGame.h"
#include "games/runners/SideRunner.h"
#include "games/runners/SkiRunner.h"
#include "games/tictactoe/TicTacToeGame.h"
#include "pages/narrated/NarratedPage.h"
#include "pages/video/ClipVideoPage.h"
#include "pages/video/VideoPage.h"
#include "quiz/ChoiceQuiz.h"
#include "quiz/TypedPage.h"
#include "quiz/TypedQuiz.h"

namespace desktop {

shell::DocumentClasses documentKinds() {
    shell::DocumentClasses kinds;

    // NarratedPage is not itself a name that content can give through this table; only these three
    // lead to it.
    for (const char* name : {"OpeningPage", "DialoguePage", "ClosingPage"})
        kinds.define<pages::NarratedPage>(name);
    kinds.define<pages::VideoPage>("VideoPage");
    kinds.define<pages::ClipVideoPage>("ClipVideoPage");
    kinds.define<games::SkiRunner>("SkiRunner");
    kinds.define<games::SideRunner>("SideRunner");

    kinds.define<activities::CardMatchGame>("CardMatchGame");
    kinds.define<activities::PairingGame>("PairingGame");
    kinds.define<activities::BurnedWordGame>("BurnedWordGame");
    // DragPage has no include line of its own above; its declaration comes in through another of
    // those headers.
    kinds.define<activities::DragPage>("DragPage");
    kinds.define<activities::TimedDragPage>("TimedDragPage");
    kinds.define<activities::OneRightOptionPage>("OneRightOptionPage");
    // Both names get the same class, so a change to it reaches the documents of both.
    for (const char* name : {"FeedbackQuestionPage", "HotspotQuestionPage"})
        kinds.define<activities::FeedbackQuestionPage>(name);
    kinds.define<activities::LabelChainPage>("LabelChainPage");
    kinds.define<activities::FindAllPage>("FindAllPage");
    kinds.define<activities::CounterPerQuestionPage>("CounterPerQuestionPage");
    kinds.define<activities::ListeningHuntPage>("ListeningHuntPage");

    kinds.define<games::TrophyQuestionGame>("TrophyQuestionGame");
    kinds.define<games::TimedChoiceGame>("TimedChoiceGame");
    kinds.define<games::SequenceMemoryGame>("SequenceMemoryGame");
    kinds.define<games::DragRoundsGame>("DragRoundsGame");
    kinds.define<games::TicTacToeGame>("TicTacToeGame");
    kinds.define<games::BounceGame>("BounceGame");

    // A post-test runs as a choice quiz, under its own name.
    for (const char* name : {"ChoiceQuiz", "PostTest"})
        kinds.define<quiz::ChoiceQuiz>(name);
    kinds.define<quiz::TypedQuiz>("TypedQuiz");
    kinds.define<quiz::TypedPage>("TypedPage");

    return kinds;
}

} // namespace desktop
