// Typed questions, in a quiz and on a lesson page.
#include "quiz/TypedPage.h"
#include "quiz/TypedQuiz.h"
#include "stage/InputField.h"
#include "tests/quiz/Taking.h"
#include "tools/content/ContentCheck.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace tests {
namespace {

using testing::ElementsAre;

// Types into the field that has the focus, and into the next one after a tab.
void answer(Pilot& pilot, int question, const std::string& first, const std::string& second = {}) {
    // No field is clicked first, so the caller must have waited until the question's blank is
    // there and has the focus.
    pilot.type(first);
    // With no second word there is no tab either, and the second blank of a two-word question
    // stays empty: "cloudy" alone is then recorded as "cloudy - ".
    if (!second.empty()) {
        pilot.key(stage::Key::tab);
        pilot.type(second);
    }
    pilot.click("check" + std::to_string(question) + "_btn");
}

TEST(TypedQuiz, RecordsARightAnswerAsItsDisplayStringAndAWrongOneAsTyped) {
    // A row's place is the number of its question, so rows cannot change places: sunny with hot is
    // right as row 9 and wrong as row 12. A right pair is recorded with the long dash of its
    // display string, a wrong one with a plain hyphen between the words as typed. The field keeps
    // 20 characters of the 5000, drops the control character and the tab, and the noncharacter
    // U+FFFF, which XML does not allow, arrives as U+FFFD.
    const struct {
        std::string first;
        std::string second;
        std::string recorded;
        bool right;
    } cases[] = {
        {"SUNNY", "", "sunny", true},
        {"Cloudy", "", "cloudy", true},
        {"rainy ", "", "rainy ", false},
        {"wiNdy", "", "wiNdy", false},
        {"   ", "", "   ", false},
        {"<b>&amp;]]>*a*", "", "<b>&amp;]]>*a*", false},
        {"\x01sn\tow😀\xEF\xBF\xBF", "", "snow😀\xEF\xBF\xBD", false},
        {std::string(5000, 'W'), "", std::string(20, 'W'), false},
        {"Sunny", "HOT", "sunny – hot", true},
        {"cloudy", "", "cloudy - ", false},
        {" rainy ", "cold ", " rainy  - cold ", false},
        {"sunny", "hot", "sunny - hot", false},
        {"", "cold", " - cold", false},
        {"hot", "", "hot", true},
    };
    Pilot pilot;
    pilot.open("U4/evaluacion1");
    int question = 0;
    for (const auto& each : cases) {
        awaitQuestion(pilot);
        answer(pilot, ++question, each.first, each.second);
        const std::string field = "respuesta" + std::to_string(question) + 'a';
        // A right answer stays in its field in the pupil's own capitals, although the record gets
        // the display string; a wrong one is wiped at once.
        EXPECT_EQ(pilot.textOf(field), each.right ? each.first : "");
        // The verdict has fallen, so neither these letters nor the second press may change the
        // record or count as an answer to the next question. The comparison with the table at the
        // end would show either.
        answer(pilot, question, "again"); // too late
    }
    pilot.run(2);

    const auto answers = sentAnswers(pilot);
    // The loop indexes both lists together, so a differing count has to stop the test here.
    ASSERT_EQ(answers.size(), std::size(cases));
    for (std::size_t index = 0; index < answers.size(); ++index) {
        EXPECT_EQ(answers[index].given, cases[index].recorded);
        EXPECT_EQ(answers[index].verdict, cases[index].right ? "Correcta" : "Incorrecta") << index + 1;
    }
    pilot.click("botontext");
    pilot.run(1);
    // Row 6 is the answer full of markup. The review must show it letter for letter, neither read
    // as tags nor with its entities resolved.
    EXPECT_EQ(pilot.textOf("respuesta_usuario_06"), cases[5].recorded);
}

TEST(TypedQuiz, OnlyItsButtonAtTheWaitFrameChecksAndAnEmptyAnswerGetsAReminder) {
    constexpr int kWaitFrame = 163;
    Pilot pilot;
    pilot.open("U4/evaluacion3");
    // The blank is on show before the quiz reaches its wait frame, and this press falls in
    // between. It must do nothing: the x stays, the focus stays, and the quiz still runs on to
    // frame 163 and stops there.
    pilot.runUntil([&] { return pilot.find("respuesta1a") != nullptr; });
    answer(pilot, 1, "x");
    EXPECT_TRUE(pilot.get<stage::InputField>("respuesta1a").focused());
    awaitQuestion(pilot);
    EXPECT_EQ(pilot.textOf("respuesta1a"), "x");
    EXPECT_EQ(pilot.document()->currentFrame(), kWaitFrame);
    EXPECT_EQ(pilot.frameOf("mensajeVacio"), 1);
    // Takes the x out again, so that the presses below find an empty blank.
    pilot.key(stage::Key::backspace);

    pilot.heard();
    // The list must hold one line on the second pass too, so each press gives the reminder once
    // and linesHeard returns just what was said since the last time it was asked.
    for (int press = 0; press < 2; ++press) {
        pilot.click("check1_btn");
        pilot.run(2);
        EXPECT_THAT(linesHeard(pilot), ElementsAre("Write the word in the box first."));
    }
    // After the reminder has run out its clip is back at frame 1 and the question is still open,
    // so an empty press costs the pupil nothing.
    pilot.run(5);
    EXPECT_EQ(pilot.frameOf("mensajeVacio"), 1);
    EXPECT_EQ(pilot.document()->currentFrame(), kWaitFrame);
    answer(pilot, 1, "skirt");
    EXPECT_EQ(pilot.document()->currentFrame(), pilot.document()->frameOf("bien1"));
}

TEST(TypedQuiz, ABlankStaysOnTheLineOfTheWordAfterIt) {
    const std::string answers[] = {"my",     "yours", "hers", "Whose", "her", "his", "mine",
                                   "theirs", "Whose", "his",  "ours",  "our", "my",  "her"};
    // The questions of lesson 5 whose blank comes before a word, with that word.
    const std::map<int, std::string> before{{1, "dog."},   {4, "ball"},     {5, "dress."},    {9, "shoes"},
                                            {10, "bike."}, {12, "school."}, {13, "bedroom."}, {14, "boots."}};
    Pilot pilot;
    pilot.open("U4/evaluacion5");
    for (int question = 1; question <= 14; ++question) {
        awaitQuestion(pilot);
        if (const auto found = before.find(question); found != before.end()) {
            const std::string& word = found->second;
            const stage::Rect blank = pilot.get("respuesta" + std::to_string(question) + 'a').bounds();
            // A word of the sentence is a text field of its own here, which is why a whole word
            // such as "dog." can be looked up by its exact text. Fields that are not on show are
            // passed over, since they may hold the same word.
            const auto words = pilot.stage().root().all<stage::TextField>();
            const auto next = std::ranges::find_if(
                words, [&word](const stage::TextField* field) { return field->shown() && field->shownText() == word; });
            ASSERT_NE(next, words.end()) << word;
            // Half the blank's height is the tolerance: a word on the same line has its center
            // within it, while one that wrapped to the next line lies about a full line lower.
            EXPECT_NEAR((*next)->bounds().center().y, blank.center().y, blank.height / 2) << question << ": " << word;
        }
        answer(pilot, question, answers[question - 1]);
    }
}

TEST(TypedQuiz, EnterMovesFromBlankToBlankAndOnlyTheButtonChecks) {
    Pilot pilot;
    pilot.open("U4/evaluacion1");
    const auto& quiz = pilot.get<quiz::TypedQuiz>("loader");
    for (int question = 1; question <= 14; ++question) {
        awaitQuestion(pilot);
        const auto& blanks = quiz.check().blanks();
        for (const auto& blank : blanks) {
            EXPECT_TRUE(pilot.get<stage::InputField>(blank.field).focused()) << blank.field;
            // Whichever accepted spelling stands last will do. The verdicts at the end show that
            // each of them was taken as right.
            pilot.type(blank.spellings.back());
            pilot.key(stage::Key::enter);
        }
        pilot.run(1);
        // The loop has pressed Enter in the last blank as well, where there is no next one to go
        // to. Even there it must neither check the answer nor change what was typed.
        EXPECT_TRUE(quiz.atWaitFrame()) << "Enter checked question " << question;
        EXPECT_EQ(pilot.textOf(blanks.back().field), blanks.back().spellings.back());
        pilot.click("check" + std::to_string(question) + "_btn");
    }
    pilot.run(2);
    const auto answers = sentAnswers(pilot);
    ASSERT_EQ(answers.size(), 14U);
    for (const SentAnswer& each : answers)
        EXPECT_EQ(each.verdict, "Correcta") << each.question;
}

TEST(TypedQuiz, WhatIsTypedWhileNoAnswerCanBeTakenIsNoPartOfTheNextAnswer) {
    Pilot pilot;
    pilot.open("U4/evaluacion3");
    const auto& quiz = pilot.get<quiz::TypedQuiz>("loader");
    awaitQuestion(pilot);
    answer(pilot, 1, "x");
    // A quick child types on after the verdict, and presses the button while the next question comes in.
    while (pilot.find("respuesta2a") == nullptr) {
        pilot.type("y");
        pilot.run(0.05);
    }
    // The wait frame is tested before each press, so no press is made once the quiz is known to
    // wait. There an empty blank would rightly bring the reminder, and the expectation below that
    // its clip rests at frame 1 would fail.
    while (!quiz.atWaitFrame()) {
        pilot.click("check2_btn");
        pilot.run(0.25);
    }
    EXPECT_EQ(pilot.textOf("respuesta2a"), "");
    EXPECT_EQ(pilot.frameOf("mensajeVacio"), 1);
    for (int question = 2; question <= 14; ++question) {
        awaitQuestion(pilot);
        answer(pilot, question, "x");
        pilot.type("y"); // after the verdict
    }
    pilot.run(2);
    const auto answers = sentAnswers(pilot);
    ASSERT_EQ(answers.size(), 14U);
    // A y that leaked from one question into the next would show here as "xy" or "yx".
    for (const SentAnswer& each : answers)
        EXPECT_EQ(each.given, "x") << each.question;
}

// Every document with typed questions.
std::vector<std::string> typedDocuments() {
    std::vector<std::string> typed;
    for (const std::string& path : tools::documentPaths(desktop::dataFolder())) {
        std::ifstream file(desktop::dataFolder() / "content" / (path + ".yaml"));
        for (std::string line; std::getline(file, line);) {
            // The whole line has to match, so a class written with quotes or a trailing space
            // would leave its document out of the tests below without a failure.
            if (line == "class: TypedQuiz" || line == "class: TypedPage")
                typed.push_back(path);
        }
    }
    return typed;
}

// The parameter is the path of a document, which may be a quiz or a lesson page. The tests find
// out which by casting the open document, and a null pointer then stands for "not this kind".
class TypedQuestions : public testing::TestWithParam<std::string> {};

// The longest wrong answer goes in every blank of every question. Each blank, its hint and each word stay on the
// card and the stage, and what is typed keeps clear of the hint's tag.
TEST_P(TypedQuestions, StayOnTheirCardWithTheLongestWrongAnswer) {
    // The white cards that the questions stand on.
    constexpr stage::Rect kQuizCard{236, 66, 720, 440};
    constexpr stage::Rect kPageCard{498, 100, 470, 340};
    // Touching edges count as inside.
    const auto inside = [](const stage::Rect& inner, const stage::Rect& outer) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
               inner.bottom() <= outer.bottom();
    };
    Pilot pilot;
    pilot.open(GetParam());
    const auto* quiz = dynamic_cast<const quiz::TypedQuiz*>(pilot.document());
    const auto* page = dynamic_cast<const quiz::TypedPage*>(pilot.document());
    ASSERT_TRUE(quiz != nullptr || page != nullptr);
    const stage::Rect card = quiz != nullptr ? kQuizCard : kPageCard;
    const std::size_t questions = pilot.library().load(GetParam())["questions"].items().size();
    // Without questions the loop would check nothing and the test would pass.
    ASSERT_GT(questions, 0U);

    for (std::size_t question = 1; question <= questions; ++question) {
        const std::string button = "check" + std::to_string(question) + "_btn";
        // Gives the check that can take an answer now, or null. A quiz has its check at other
        // times too, so its wait frame decides; a page answers with null by itself.
        const auto waiting = [&]() -> const quiz::TypedAnswerCheck* {
            if (quiz != nullptr)
                return quiz->atWaitFrame() ? &quiz->check() : nullptr;
            return page->waitingCheck();
        };
        // Comparing the button makes sure that it is this question's check, and not the previous
        // one's, which may still be waiting just after its press.
        pilot.runUntil([&] { return waiting() != nullptr && waiting()->button() == button; }, 60);
        // A copy, because the blanks are used again after the button has been pressed.
        const std::vector<quiz::TypedAnswerCheck::Blank> blanks = waiting()->blanks();
        for (const auto& blank : blanks) {
            pilot.click(blank.field);
            // Twenty is as many characters as a field takes, and W is among the widest letters, so
            // no other answer should need much more room.
            pilot.type(std::string(20, 'W'));
        }

        // Climbs from the first blank to the nearest Clip around it, whose children are the parts
        // of the sentence: words, blanks and hints. The walk ends at nothing else, so a typed
        // blank has to stand somewhere inside a Clip.
        const stage::Node* sentence = &pilot.get(blanks.front().field);
        while (dynamic_cast<const stage::Clip*>(sentence) == nullptr)
            sentence = sentence->parent();
        std::vector<stage::Rect> tags;
        for (const auto& part : sentence->children()) {
            const stage::Rect bounds = part->bounds();
            const auto texts = part->all<stage::TextField>();
            const std::string what = texts.empty() ? part->path() : texts.back()->shownText();
            EXPECT_TRUE(inside(bounds, card) && inside(bounds, stage::kStageRect))
                << GetParam() << " question " << question << ": " << what << " from x " << bounds.x << " to "
                << bounds.right() << ", y " << bounds.y << " to " << bounds.bottom();
            // A hint's tag is known by the ellipsis that ends its text, so hints have to keep it
            // for the overlap to be tested.
            if (what.ends_with("…"))
                tags.push_back(bounds);
        }
        for (const auto& blank : blanks) {
            const auto& field = pilot.get<stage::InputField>(blank.field);
            // The box in the style is in the field's own coordinates. It is mapped to the stage
            // because the tags' bounds are stage coordinates, and only then can the two be
            // compared.
            const stage::Rect typing = field.toStage().map(field.style().box.box);
            for (const stage::Rect& tag : tags)
                EXPECT_FALSE(typing.intersects(tag)) << GetParam() << " question " << question << ": " << blank.field;
        }

        pilot.click(button);
        // A quiz goes on after a wrong answer, but a page keeps its question open until the answer
        // is right, so here the right words have to follow before the next question can come.
        if (page != nullptr) {
            pilot.run(3);
            for (const auto& blank : blanks) {
                pilot.click(blank.field);
                pilot.type(blank.spellings.front());
            }
            pilot.click(button);
        }
    }
}

// Letter by letter from the moment that the next question's blank shows.
TEST_P(TypedQuestions, EveryLetterTypedIntoABlankOnShowStaysInIt) {
    // Twenty different letters fill the field exactly to its limit, and a lost, doubled or
    // misplaced one changes the text.
    const std::string letters = "abcdefghijklmnopqrst";
    const std::string& path = GetParam();
    Pilot pilot;
    pilot.open(path);
    const auto* quiz = dynamic_cast<const quiz::QuizEngine*>(pilot.document());
    const auto* page = dynamic_cast<const quiz::TypedPage*>(pilot.document());
    pilot.runUntil([&] { return quiz != nullptr ? quiz->atWaitFrame() : page->waitingCheck() != nullptr; });
    // Whatever the field may hold is selected, so that the answer replaces it. An x is enough to
    // move a quiz on, while a page needs an accepted spelling.
    pilot.key(stage::Key::selectAll);
    pilot.type(quiz != nullptr ? "x" : page->waitingCheck()->blanks()[0].spellings[0]);
    pilot.click("check1_btn");
    pilot.runUntil([&] { return pilot.find("respuesta2a") != nullptr; }, 20);

    for (const char letter : letters) {
        pilot.type(std::string(1, letter));
        pilot.run(0.1);
    }
    EXPECT_TRUE(pilot.get<stage::InputField>("respuesta2a").focused()) << path;
    EXPECT_EQ(pilot.textOf("respuesta2a"), letters) << path;
}

// The list comes from the content folder, so a new document with typed questions joins both tests
// without a change here.
INSTANTIATE_TEST_SUITE_P(All, TypedQuestions, testing::ValuesIn(typedDocuments()), documentName);

// Nothing is trimmed: a space before or after a word makes it wrong, empties the field, and is recorded and
// reviewed as typed.
TEST(TypedQuiz, ASpaceAroundAWordMakesItWrong) {
    const struct {
        std::string typed;
        bool right;
    } cases[] = {
        {"skirt ", false},     // a space after the word
        {" pants", false},     // or before it
        {"  Shorts  ", false}, // several, around a Capitalized word
        {" DRESS ", false},    // or one in capitals
        {" sock s ", false},   // a space within the word
        {"  ", false},         // spaces alone are judged, and wrong
        {"BOOTS", true},       // the same words without spaces are right
        {"Gloves", true},      // in each of their forms
        {"sweáter", false},    // and accents still count
    };
    Pilot pilot;
    pilot.open("U4/evaluacion3");
    const auto& quiz = pilot.get<quiz::TypedQuiz>("loader");
    for (int question = 1; question <= 14; ++question) {
        awaitQuestion(pilot);
        const bool listed = question <= static_cast<int>(std::size(cases));
        // The nine listed tries answer questions 1 to 9; the other five take an accepted spelling
        // from the check itself, so that the quiz reaches its end and sends all 14 records.
        answer(pilot, question, listed ? cases[question - 1].typed : quiz.check().blanks()[0].spellings[0]);
        if (listed) {
            const auto& each = cases[question - 1];
            EXPECT_EQ(pilot.textOf("respuesta" + std::to_string(question) + 'a'), each.right ? each.typed : "");
        }
    }
    pilot.run(2);

    const auto answers = sentAnswers(pilot);
    ASSERT_EQ(answers.size(), 14U);
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& each = cases[index];
        // BOOTS, for example, is sent as the expected "boots", whereas "skirt " is sent with its
        // space.
        EXPECT_EQ(answers[index].given, each.right ? answers[index].expected : each.typed) << index + 1;
        EXPECT_EQ(answers[index].verdict, each.right ? "Correcta" : "Incorrecta") << index + 1;
    }
    // Each blank is a run of four underscores before the full stop, but question 10's is five long.
    for (const SentAnswer& each : answers)
        EXPECT_THAT(each.question, testing::EndsWith(each.id == "10" ? " _____." : " ____.")) << each.id;
    EXPECT_EQ(answers[9].question, "He is wearing a green _____.");
    pilot.click("botontext");
    pilot.run(1);
    EXPECT_EQ(pilot.textOf("respuesta_usuario_01"), "skirt ");
    EXPECT_EQ(pilot.textOf("respuesta_usuario_02"), " pants");
    EXPECT_EQ(pilot.frameOf("icono_01"), 3);
    EXPECT_EQ(pilot.textOf("respuesta_usuario_07"), "boots");
}

TEST(TypedPage, ASpaceAroundAWordMakesItWrong) {
    // For each question a try with spaces, and then the word alone.
    const std::pair<std::string, std::string> tries[] = {
        {"my ", "my"},        {" his", "his"},       {" Whose ", "Whose"},
        {"  scarf", "scarf"}, {"THEIRS ", "THEIRS"}, {" His ", "His"},
    };
    // The frames at which the page waits for its six questions. They are not evenly spaced: the
    // last follows after 21 frames, the others after 24.
    constexpr int kWaits[] = {144, 168, 192, 216, 240, 261};
    Pilot pilot;
    pilot.open("U4/L5P6");
    for (int question = 1; question <= 6; ++question) {
        pilot.runUntil([&] { return pilot.document()->currentFrame() == kWaits[question - 1]; });
        const auto& [spaced, right] = tries[question - 1];
        answer(pilot, question, spaced);
        EXPECT_EQ(pilot.frameOf("respuestaMal_mc"), 2) << spaced;
        EXPECT_EQ(pilot.textOf("respuesta" + std::to_string(question) + 'a'), "");
        pilot.run(3);
        // Typed without a click, so this also needs the wiped field to have kept the focus.
        answer(pilot, question, right);
        EXPECT_EQ(pilot.frameOf("respuestaBien_mc"), 2) << right;
        EXPECT_EQ(pilot.textOf("respuesta" + std::to_string(question) + 'a'), right);
    }
    expectPageFinishes(pilot, "U4/L5P6");
}

TEST(TypedPage, AQuestionStaysOpenUntilItIsRightAndThenMovesOnOnce) {
    constexpr int kFirstWait = 164;
    constexpr int kSecondWait = 188;
    Pilot pilot;
    pilot.open("U4/L8P6");
    pilot.runUntil([&] { return pilot.document()->currentFrame() == kFirstWait; });

    answer(pilot, 1, "");
    EXPECT_EQ(pilot.frameOf("mensajeVacio"), 2);
    // Wrong, although "mía" is right: the form in capitals that the spelling rule accepts is MIA.
    answer(pilot, 1, "MÍA");
    EXPECT_EQ(pilot.frameOf("respuestaMal_mc"), 2);
    EXPECT_EQ(pilot.textOf("respuesta1a"), "");
    pilot.run(6);
    EXPECT_EQ(pilot.document()->currentFrame(), kFirstWait);

    answer(pilot, 1, "Nico");
    // Follows the wrong name with no time between them, so a new answer need not wait until the
    // reply to the last one is over. The button is then pressed once more a second later, during
    // the praise.
    answer(pilot, 1, "mía");
    pilot.run(1);
    pilot.click("check1_btn");
    EXPECT_EQ(pilot.frameOf("respuestaBien_mc"), 2);
    const int dialogueFrame = pilot.frameOf("video1");
    pilot.run(10);
    // Had the extra press moved the page a second time, it would not be standing at the very next
    // wait after ten seconds.
    EXPECT_EQ(pilot.document()->currentFrame(), kSecondWait);
    EXPECT_GT(pilot.frameOf("video1"), dialogueFrame);

    expectPageFinishes(pilot, "U4/L8P6");
    // A lesson page is practice, and its answers are not sent as a result.
    EXPECT_THAT(pilot.wire().sent("registraEvaluacion"), testing::IsEmpty());
}

// What a figure wears, by its pictures and their colors: its face and hands, which change as it talks and moves, aside.
std::set<std::pair<std::string, std::uint32_t>> dressOf(stage::Node& figure) {
    // A canvas that paints nothing and only notes the pictures it is handed. Being a set, it
    // ignores the order of drawing and pictures drawn twice, so two figures compare equal when
    // they wear the same things in the same colors.
    struct Dress : stage::Canvas {
        std::set<std::pair<std::string, std::uint32_t>> worn;

        void draw(const stage::Art& art) override {
            if (const auto* picture = std::get_if<stage::PictureArt>(&art)) {
                const std::string part = std::filesystem::path(picture->file).stem().string();
                const stage::Color dye = picture->dye;
                if (!part.starts_with("eyes-") && !part.starts_with("mouth-") && !part.starts_with("hand-"))
                    worn.insert({part, (std::uint32_t{dye.red} << 24) | (std::uint32_t{dye.green} << 16) |
                                           (std::uint32_t{dye.blue} << 8) | dye.alpha});
            }
        }
    } dress;
    figure.visit([&](stage::Node& node) { node.draw(dress); });
    return dress.worn;
}

// Nico and Mía come out of the dialogue for the page's ending, whether the pupil answered or passed it by play.
TEST(TypedPage, L8P6EndsWithNicoDressedAsInTheDialogue) {
    constexpr int kEnding = 250;
    Pilot pilot;
    pilot.open("U4/L8P6");
    pilot.runUntil([&] { return pilot.find("video1.boy3") != nullptr; });
    const auto inDialogue = dressOf(pilot.get("video1.boy3"));
    // Two empty sets would be equal as well; the jacket proves that the dialogue's figure was
    // really read.
    ASSERT_THAT(inDialogue, testing::Contains(testing::Key("jacket")));

    for (const bool byPlay : {false, true}) {
        Pilot ending;
        ending.open("U4/L8P6");
        std::optional<std::set<std::pair<std::string, std::uint32_t>>> atTheEnd;
        // Called after the steps of the run, it keeps the first look at or past frame 250 and
        // ignores later ones. The path is compared because the run may go on to another document,
        // where boy3 need not exist.
        const auto look = [&] {
            if (!atTheEnd && ending.documentPath() == "U4/L8P6" && ending.document()->currentFrame() >= kEnding)
                atTheEnd = dressOf(ending.get("boy3"));
        };
        if (byPlay) {
            passByPlay(ending, "U4/L8P6", look);
        } else {
            ending.afterStep = look;
            tools::solve(ending);
        }
        // Stops here if the ending was never seen, since the next line reads the value.
        ASSERT_TRUE(atTheEnd.has_value()) << (byPlay ? "by play" : "solved");
        EXPECT_EQ(*atTheEnd, inDialogue) << (byPlay ? "by play" : "solved");
    }
}

// The check pressed again during the praise starts it again, in the same words, and the page moves on once.
TEST(TypedPage, ARightAnswerCheckedAgainIsPraisedAgainInTheSameWords) {
    Pilot pilot;
    pilot.open("U4/L5P6");
    pilot.runUntil([&] { return pilot.document()->currentFrame() == 144; });
    // Empties the record of what was spoken up to now, so that the praise is the one line found
    // below.
    pilot.heard();
    answer(pilot, 1, "my");
    pilot.runFrames(1);
    const std::vector<std::string> praise = linesHeard(pilot);
    ASSERT_THAT(praise, testing::ElementsAre(testing::Truly(tools::Praise::inWords)));
    pilot.runFrames(10);
    pilot.click("check1_btn");
    EXPECT_EQ(pilot.frameOf("respuestaBien_mc"), 2);
    pilot.runFrames(1);
    // The second praise repeats the first instead of choosing anew.
    EXPECT_EQ(linesHeard(pilot), praise);
    pilot.runUntil([&] { return pilot.document()->currentFrame() != 144; });
    pilot.run(1);
    // One second is enough for the 24 frames from the first wait to the second, and there the page
    // must stop.
    EXPECT_EQ(pilot.document()->currentFrame(), 168);
}

TEST(TypedPage, EnterChecksNothingAndARightAnswerTakesNoMoreKeys) {
    constexpr int kFirstWait = 144;
    constexpr int kSecondWait = 168;
    Pilot pilot;
    pilot.open("U4/L5P6");
    pilot.runUntil([&] { return pilot.document()->currentFrame() == kFirstWait; });
    pilot.type("his");
    pilot.key(stage::Key::enter);
    EXPECT_EQ(pilot.frameOf("respuestaMal_mc"), 1);
    EXPECT_EQ(pilot.textOf("respuesta1a"), "his");
    pilot.click("check1_btn");
    EXPECT_EQ(pilot.frameOf("respuestaMal_mc"), 2);
    EXPECT_EQ(pilot.textOf("respuesta1a"), "");

    pilot.type("my");
    pilot.click("check1_btn");
    EXPECT_EQ(pilot.frameOf("respuestaBien_mc"), 2);
    pilot.type("x");
    EXPECT_EQ(pilot.textOf("respuesta1a"), "my");
    // The condition types as well as tests: an x goes in at each step until the second blank
    // shows, and none afterwards. An x found in that blank would therefore be one typed before it
    // was there.
    pilot.runUntil([&] {
        const bool shown = pilot.find("respuesta2a") != nullptr;
        if (!shown)
            pilot.type("x");
        return shown;
    });
    EXPECT_TRUE(pilot.get<stage::InputField>("respuesta2a").focused());
    EXPECT_EQ(pilot.textOf("respuesta2a"), "");
    // Looks again once the question can be answered, in case a key held back until then was
    // delivered late.
    pilot.runUntil([&] { return pilot.document()->currentFrame() == kSecondWait; });
    EXPECT_EQ(pilot.textOf("respuesta2a"), "");
}

TEST(TypedPage, FinishesAfterWildClicking) {
    Pilot pilot;
    pilot.open("U4/L5P6");
    flail(pilot, 100, 5);
    // The clicking may leave the page at any of its questions, so finishing must work from
    // wherever it stands.
    expectPageFinishes(pilot, "U4/L5P6");
}

} // namespace
} // namespace tests
