/*
 * Checks one question while it is built and spells its options out as maps that a page layout can
 * repeat over. The constructor settles the right words first, then matches them against the
 * offered options, and writes `options` last, because each verdict and instance name depends on
 * `right`. The frame spans come from the page's wait points through a separate function and are
 * handed in ready-made.
 */
#include "activities/Question.h"

#include <algorithm>

namespace activities {
namespace {

using scenery::Data;

// Each option's word, with what it shows. A bare word is also the name of its picture.
std::vector<std::pair<std::string, Data>> readOptions(const Data& options) {
    if (options.isMap())
        return options.entries();
    std::vector<std::pair<std::string, Data>> words;
    for (const Data& word : options.items())
        words.emplace_back(word.text(), word);
    return words;
}

std::string instanceName(bool right, int place) {
    if (right)
        return "alternativaBuena";
    return place == 1 ? "alternativaMala" : "alternativaMala" + std::to_string(place);
}

} // namespace

Question::Question(int place, const Data& entry, Frames where) : number(place), data(entry), frames(where) {
    const Data given = data["right"];
    right = given.isList() ? given.texts() : std::vector{given.text()};
    // Only an empty list gets here, since a single text has become a list of one word.
    if (right.empty())
        given.fail("a question needs a right option");

    const auto offered = readOptions(data["options"]);
    const auto timesOffered = [&](const std::string& word) {
        return std::ranges::count(offered, word, &std::pair<std::string, Data>::first);
    };
    for (const std::string& word : right) {
        if (timesOffered(word) == 0)
            given.fail("the right answer \"" + word + "\" is not among the options");
    }

    std::vector<Data> spelledOut;
    int wrongOptions = 0;
    for (const auto& [word, shows] : offered) {
        if (timesOffered(word) > 1 || std::ranges::count(right, word) > 1)
            shows.fail('"' + word + "\" stands twice");
        // Counted before the name is made: the first wrong option gets the bare "alternativaMala",
        // the second "alternativaMala2". Right options all share one name.
        wrongOptions += isRight(word) ? 0 : 1;
        shows.markAllRead();
        spelledOut.push_back((shows.isMap() ? shows : Data().with("picture", shows))
                                 .with("word", Data::of(word))
                                 .with("verdict", Data::of(isRight(word) ? "right" : "wrong"))
                                 .with("name", Data::of(instanceName(isRight(word), wrongOptions))));
    }
    options = Data::listOf(std::move(spelledOut));
}

bool Question::isRight(const std::string& word) const {
    return std::ranges::count(right, word) > 0;
}

void Question::checkFills(int steps, int extraSteps) const {
    // More right options than steps are fine. With two right options and one extra step, a counter
    // of 3 passes and one of 4 fails.
    if (std::ssize(right) + extraSteps < steps)
        data["right"].fail("the counter needs " + std::to_string(steps) + " right options here");
}

std::vector<Question::Frames> readWaitPoints(const Data& page) {
    const int before = page["shown"]["before"].integer();
    const int after = page["shown"]["after"].integer();
    if (before < 1 || after < 1)
        page["shown"].fail("a question is shown both before and after its wait point");
    std::vector<Question::Frames> frames;
    // A wait at 100 with 20 before and 30 after is shown from 80 to 130 and open on 100 alone.
    for (const int wait : page["waits"].integers())
        frames.push_back({{wait - before, wait + after}, {wait, wait}});
    return frames;
}

} // namespace activities
