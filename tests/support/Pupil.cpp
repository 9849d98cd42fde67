/*
 * Drives a Pilot through documents as a pupil might, at random or by play and exit buttons, and
 * checks or gathers what comes of it. These helpers keep no state between calls: progress,
 * requests and sounds live in the Pilot handed in, so what it did before a call counts too. The
 * last few need no Pilot and work on text alone.
 */
#include "tests/support/Pupil.h"

#include "tools/content/ContentCheck.h"

#include <fstream>
#include <sstream>

namespace tests {

// The seed settles every point, choice and rest, so a failing run can be repeated by passing the
// same seed.
void flail(Pilot& pilot, int actions, std::uint32_t seed, stage::Rect area) {
    desktop::SeededRandom random(seed);
    const auto somewhere = [&] {
        return stage::Point{area.x + area.width * random.next(), area.y + area.height * random.next()};
    };
    // Bound to the document open at the start, which must exist. The loop ends when this one goes,
    // even if another takes its place.
    const stage::Ref document(*pilot.document());
    for (; actions > 0 && document; --actions) {
        const stage::Point point = somewhere();
        // A quarter of the actions are drags and the rest clicks. A roll above 0.8, a fifth of
        // them all, clicks the same point twice.
        const double dice = random.next();
        if (dice < 0.25) {
            pilot.drag(point, somewhere());
        } else {
            pilot.click(point);
            if (dice > 0.8)
                pilot.click(point);
        }
        // Mostly quick, now and then with a rest.
        pilot.run(std::pow(random.next(), 4) * 1.5);
    }
}

void passByPlay(Pilot& pilot, const std::string& path, const std::function<void()>& afterEach) {
    constexpr double kMostMs = 5 * 60 * 1000;
    // Measured on the pilot's own clock, so the limit is in played time and does not depend on how
    // fast the test runs.
    const double end = pilot.clock.now + kMostMs;
    while (pilot.documentPath() == path && pilot.clock.now < end) {
        for (const char* button : {"btnPlay", "btn_start", "btn_play", "exitGame", "play_btn"}) {
            if (stage::Node* found = pilot.find(button); found != nullptr && found->shown())
                pilot.click(*found);
        }
        // These frames may leave the page, so the path is asked again before `afterEach`, which
        // must not run on another document.
        pilot.runFrames(2);
        if (pilot.documentPath() == path)
            afterEach();
    }
}

void expectPageFinishes(Pilot& pilot, const std::string& path) {
    // "U4/L1P2" is parsed as "L1P2". A path that holds no page code throws here.
    const shell::PageCode code = shell::PageCode::parse(path.substr(path.find('/') + 1)).value();
    if (pilot.documentPath() == path)
        tools::solve(pilot);
    pilot.run(0);

    const auto reports = pilot.wire().sent("registraTiempo");
    // An assertion that returns at once, since `front()` below needs a report to read.
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports.front().parameter("nombre_paso"), std::to_string(code.page));
    EXPECT_EQ(reports.front().parameter("id_modulo"), std::to_string(100 + code.lesson));
    if (code.page == shell::kPages) {
        EXPECT_EQ(pilot.scene(), shell::scene::kUnit);
        return;
    }
    const std::string next = "U4/" + shell::PageCode{code.lesson, code.page + 1}.text();
    // A missing page leads back to the menu.
    const bool written = std::ranges::count(tools::documentPaths(desktop::dataFolder()), next) > 0;
    EXPECT_EQ(pilot.documentPath(), written ? next : "");
}

std::vector<std::string> linesHeard(Pilot& pilot) {
    std::vector<std::string> lines;
    for (const stage::Sound& sound : pilot.heard()) {
        if (!sound.text.empty())
            lines.push_back(sound.text);
    }
    return lines;
}

std::string soapAnswer(const std::string& returned) {
    return R"(<e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/"><e:Body><response><return>)" + returned +
           "</return></response></e:Body></e:Envelope>";
}

std::vector<std::string> faultsAfterChanging(const std::string& path, const std::string& from, const std::string& to) {
    std::ostringstream file;
    // A file that cannot be opened leaves the text empty, so any non-empty `from` ends in the
    // throw below.
    file << std::ifstream(desktop::dataFolder() / "content" / (path + ".yaml")).rdbuf();
    std::string yaml = file.str();
    if (yaml.find(from) == std::string::npos)
        throw std::runtime_error(path + " does not say: " + from);
    // Only the first occurrence changes, and only in memory; the file on disk stays as it is.
    yaml.replace(yaml.find(from), from.size(), to);

    scenery::Inspection inspection = tools::inspectDocument(desktop::dataFolder(), desktop::Typeface(), path, yaml);
    tools::checkLineLengths(desktop::dataFolder(), inspection);
    return inspection.faults;
}

// "U4/L3P1" gives "L3P1", as GoogleTest takes no slash in a parameter's name.
std::string documentName(const testing::TestParamInfo<std::string>& info) {
    return info.param.substr(info.param.find('/') + 1);
}

} // namespace tests
