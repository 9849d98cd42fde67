#include "tools/pilot/RealWindow.h"
#include "quiz/QuizEngine.h"
#include "tests/support/Pupil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QThread>
#include <SQLiteCpp/Database.h>

namespace tests {
namespace {

using tools::waitFor;

// The program looks for the stand-in platform on one port, so while the program is tried beside the tests (as
// ./run.sh does) the tests that need their own stand-in cannot run. They say so and are skipped.
std::optional<std::string> platformPortTaken() {
    QTcpServer probe;
    if (probe.listen(QHostAddress::LocalHost, static_cast<quint16>(tools::RealWindow::platformPort())))
        return std::nullopt;
    return "port " + std::to_string(tools::RealWindow::platformPort()) +
           " is taken by another stand-in platform, most likely the one that ./run.sh starts; close that program "
           "and run this test again";
}

// The pilot plays along, to tell where each button is and what color it has once its screen is there.
class Twins {
public:
    tools::RealWindow window;
    Pilot pilot;

    // Waits until the window shows the button as the pilot does: most points of its inside agree, which the thin
    // rims and the smoothing of another size do not upset, while a locked button differs in far more than a tenth.
    void await(const std::string& name) {
        window.move({2, 2}); // nothing is raised under the pointer
        pilot.stage().movePointer({-1, -1});
        pilot.run(1);
        const stage::Rect box = pilot.get(name).bounds();
        const QImage shot = pilot.shot();
        constexpr int kSide = 6;
        std::vector<std::pair<stage::Point, QColor>> points;
        for (int row = 1; row < kSide; ++row) {
            for (int column = 1; column < kSide; ++column) {
                const stage::Point point{box.x + box.width * column / kSide, box.y + box.height * row / kSide};
                points.emplace_back(point, shot.pixelColor(static_cast<int>(point.x), static_cast<int>(point.y)));
            }
        }
        // A point agrees when the window has its color at the point or just beside it.
        const auto agrees = [this](stage::Point point, QColor color) {
            constexpr double kBeside = 1.5;
            constexpr int kNear = 40;
            for (const double dx : {0.0, -kBeside, kBeside}) {
                for (const double dy : {0.0, -kBeside, kBeside}) {
                    const QColor seen = window.colorAt({point.x + dx, point.y + dy});
                    if (std::abs(seen.red() - color.red()) + std::abs(seen.green() - color.green()) +
                            std::abs(seen.blue() - color.blue()) <=
                        kNear)
                        return true;
                }
            }
            return false;
        };
        waitFor(name, [&] {
            const auto agreeing =
                std::ranges::count_if(points, [&](const auto& point) { return agrees(point.first, point.second); });
            return agreeing * 10 >= std::ssize(points) * 9;
        });
    }

    // The window may still be bringing the button in when it first looks as the pilot's does, and what is coming in
    // takes no click: the pointing hand over it tells when it does.
    void click(const std::string& name) {
        await(name);
        const stage::Point middle = pilot.get(name).bounds().center();
        waitFor(name + " taking a click", [&] { return window.offersAClick(middle); });
        window.click(middle);
        pilot.click(name);
    }

    // Both log in as the demo pupil, the window by its keys.
    void logIn() {
        pilot.run(1);
        click("login_btn");
        window.keys({"d", "e", "m", "o", "Tab", "d", "e", "m", "o", "Return"});
        pilot.logIn();
    }

    // All that the program has written to its debug output, once that holds this line.
    std::string debugOutputUpTo(const std::string& line) {
        std::string written;
        waitFor(line, [&] {
            window.program().waitForFinished(1); // takes in what has been written
            written += window.program().readAllStandardError().toStdString();
            return written.find(line + '\n') != std::string::npos;
        });
        return written;
    }

    // Drags an item to its target, and waits until the window shows it there as the pilot does.
    void place(const std::string& item) {
        const stage::Point from = pilot.get(item).position();
        const stage::Point to = pilot.get(item + "Target").position();
        const stage::Point rim{to.x, to.y - pilot.get(item).bounds().height / 2 + 4};
        pilot.drag(from, to);
        pilot.run(1);
        const QColor color = pilot.shot().pixelColor(static_cast<int>(rim.x), static_cast<int>(rim.y));
        ASSERT_NE(window.colorAt(rim), color);
        // It is tried again and again, since the page in the window may not be waiting yet.
        waitFor(item, [&] {
            window.drag(from, to);
            return window.colorAt(rim) == color;
        });
    }
};

TEST(RealWindow, APupilLogsInDragsAnswersWithADeadKeyAndLeaves) {
    if (const auto taken = platformPortTaken())
        GTEST_SKIP() << *taken;
    const QTemporaryDir folder;
    QFile seed(folder.filePath("pupils.yaml"));
    seed.open(QIODevice::WriteOnly);
    seed.write("- {user: josé, password: ñu, name: José, school: Escuela, unit: free}\n");
    seed.close();
    const tools::StandinProcess platform(tools::RealWindow::platformPort(), seed.fileName());
    const auto sessions = [&](const std::string& which) {
        return SQLite::Database(platform.database())
            .execAndGet("SELECT count(*) FROM sessions WHERE " + which)
            .getInt();
    };

    Twins twins;
    twins.window.askForDebugOutput();
    twins.window.start();
    twins.window.resize({1100, 900});
    twins.pilot.run(1);
    twins.click("login_btn"); // with nothing typed; it shows that the form is there
    // Behind the exit question the form takes no key: had it, the name would be wrong, or Enter would log in. Enter
    // answers the question "no".
    twins.click("bt_exit");
    twins.window.keys({"d", "Tab", "d", "Return"});
    twins.pilot.key(stage::Key::enter);
    twins.window.keys(
        {"j", "x", "s", "Left", "BackSpace", "o", "End", "dead_acute", "e", "Tab", "ntilde", "u", "Return"});
    waitFor("the session", [&] { return sessions("closed_at IS NULL") == 1; });

    twins.pilot.logIn();
    for (const char* button : {"btn_unidad", "btn_leccion2", "btn_p6"})
        twins.click(button);
    twins.pilot.run(8);
    twins.place("btn1a");
    twins.window.resize({640, 400});
    twins.place("btn2a");

    twins.click("btnUnload");
    twins.window.resize({980, 560}); // the colors of thin rims agree only at the pilot's own size
    for (const char* button : {"btn_leccion8", "btn_p6"})
        twins.click(button);
    twins.pilot.run(8);
    twins.await("check1_btn");
    twins.window.keys({"M", "dead_acute", "i", "a"});
    twins.click("check1_btn");
    EXPECT_THAT(twins.debugOutputUpTo("texto1a --> Mía"), testing::Not(testing::HasSubstr("ñu")));

    for (const char* button : {"btnUnload", "btn_back", "bt_exit", "bt_yes"})
        twins.click(button);
    ASSERT_TRUE(twins.window.program().waitForFinished());
    EXPECT_EQ(twins.window.program().exitCode(), 0) << twins.window.program().readAllStandardError().toStdString();
    EXPECT_EQ(sessions("closed_at IS NOT NULL"), 1);
}

TEST(RealWindow, TheWindowsCloseButtonAsksOnAMenuAndClosesTheSession) {
    if (const auto taken = platformPortTaken())
        GTEST_SKIP() << *taken;
    const tools::StandinProcess platform(tools::RealWindow::platformPort());
    Twins twins;
    twins.window.start();
    twins.logIn();
    twins.await("btn_unidad"); // the window too is on the main menu, its login answered
    const auto closeBoth = [&twins] {
        twins.window.close();
        twins.pilot.stage().requestClose();
        twins.pilot.run(1);
    };

    closeBoth();
    twins.await("bt_not");
    EXPECT_EQ(twins.window.program().state(), QProcess::Running);
    twins.window.keys({"Escape"});
    twins.pilot.key(stage::Key::escape);
    twins.await("btn_unidad"); // the question has gone
    closeBoth();
    twins.click("bt_yes");
    ASSERT_TRUE(twins.window.program().waitForFinished());
    EXPECT_EQ(twins.window.program().exitCode(), 0);
    EXPECT_EQ(SQLite::Database(platform.database())
                  .execAndGet("SELECT count(*) FROM sessions WHERE closed_at IS NOT NULL")
                  .getInt(),
              1);
}

// With the platform gone before the last answer, the retry message stands, the host's exit is dim, and neither it
// nor the window's close button ends the program. Nothing of the answers, the requests or the pupil has reached
// the terminal, which no build setting asked for.
TEST(RealWindow, NoWayOutLosesAQuizsAnswersAndTheTerminalStaysQuiet) {
    if (const auto taken = platformPortTaken())
        GTEST_SKIP() << *taken;
    std::optional<tools::StandinProcess> platform(std::in_place, tools::RealWindow::platformPort());
    Twins twins;
    twins.window.setVariable("UNIT4_DEBUG", "1"); // no variable of its environment turns it on
    twins.window.start();
    twins.window.resize({980, 560}); // the colors of thin rims agree only at the pilot's own size
    twins.logIn();
    twins.await("btn_unidad");
    twins.click("btn_unidad");
    twins.click("btn_quiz2");
    twins.pilot.runUntil([&twins] { return twins.pilot.document() != nullptr; }, 10);
    twins.await("btnUnload");
    // The window's quiz keeps the pilot's pace, a little behind it, and waits at each question as the pilot does: so
    // an answer is clicked in both once the window has had the pilot's time and a little more.
    QElapsedTimer watch;
    watch.start();
    double behind = -twins.pilot.clock.now;
    const auto& quiz = twins.pilot.get<quiz::QuizEngine>("loader");
    for (int question = 1; question <= 14; ++question) {
        twins.pilot.runUntil([&quiz] { return quiz.atWaitFrame(); }, 10);
        waitFor("the window's question", [&] { return watch.elapsed() >= twins.pilot.clock.now + behind + 700; });
        if (question == 14) {
            platform.reset();
            twins.pilot.wire().fate = [](const Wire::Exchange&) { return Wire::Fate::lost(); };
        }
        twins.window.click(twins.pilot.get("alternativaA").bounds().center());
        twins.pilot.click("alternativaA");
        behind = static_cast<double>(watch.elapsed()) - twins.pilot.clock.now;
    }
    twins.await("mc_btn_reintento.cerrar_btn");
    twins.await("bt_exit"); // as dim as the pilot has it
    twins.window.close();
    twins.window.click(twins.pilot.get("bt_exit").bounds().center());
    EXPECT_FALSE(twins.window.program().waitForFinished(2000));
    twins.await("mc_btn_reintento.cerrar_btn");
    EXPECT_EQ(twins.window.program().readAllStandardError().toStdString(), "");
}

// A pupil who types as soon as the window appears, while its opening still plays, logs in all the same.
TEST(RealWindow, KeysTypedAsSoonAsTheWindowAppearsLogIn) {
    if (const auto taken = platformPortTaken())
        GTEST_SKIP() << *taken;
    const tools::StandinProcess platform(tools::RealWindow::platformPort());
    tools::RealWindow window;
    window.start();
    window.move(stage::kStageRect.center()); // the window has the keyboard
    window.keys({"d", "e", "m", "o", "Tab", "d", "e", "m", "o", "Return"});
    waitFor("the session", [&platform] {
        return SQLite::Database(platform.database())
                   .execAndGet("SELECT count(*) FROM sessions WHERE closed_at IS NULL")
                   .getInt() == 1;
    });
}

// The runner's screen button fills the screen, and the screen stays full after the game and after the page. Escape,
// held down, gives the window back its size and closes nothing: the exit question that it finds stays on show.
TEST(RealWindow, AGamesFullScreenStaysUntilEscape) {
    if (const auto taken = platformPortTaken())
        GTEST_SKIP() << *taken;
    const tools::StandinProcess platform(tools::RealWindow::platformPort());
    Twins twins;
    twins.window.start();
    twins.logIn();
    for (const char* button : {"btn_unidad", "btn_leccion2", "btn_p7"})
        twins.click(button);
    twins.window.overhearFullScreen();
    const auto asked = [&twins](bool full) {
        return [&twins, full] { return twins.window.askedForFullScreen() == full; };
    };

    twins.click("btn_screen");
    waitFor("full screen", asked(true));
    twins.click("btn_start");
    twins.click("exitGame");
    twins.pilot.runUntil([&twins] { return twins.pilot.find("btnUnload") != nullptr; }); // the page bar after the game
    twins.click("btnUnload");
    twins.click("bt_exit"); // on the unit menu, the exit question
    twins.await("bt_not");
    EXPECT_EQ(twins.window.askedForFullScreen(), true);

    twins.window.holdKey("Escape");
    twins.pilot.holdKey(stage::Key::escape, 10);
    waitFor("the window's own size", asked(false));
    twins.await("bt_not");
    twins.click("bt_not");
    twins.await("btn_leccion2");
}

TEST(RealWindow, AVoicePageThatNoBrowserTakesBringsTheConnectionMessage) {
    if (const auto taken = platformPortTaken())
        GTEST_SKIP() << *taken;
    const tools::StandinProcess platform(tools::RealWindow::platformPort());
    // The desktop's opener as it is on a computer without a browser: it is there, and it fails.
    const QTemporaryDir helpers;
    QFile opener(helpers.filePath("xdg-open"));
    opener.open(QIODevice::WriteOnly);
    opener.write("#!/bin/sh\necho \"$1\" >> \"$0.asked\"\nexit 3\n");
    opener.close();
    opener.setPermissions(opener.permissions() | QFile::ExeOwner);

    Twins twins;
    twins.window.putFirstOnPath(helpers.path());
    twins.window.start();
    twins.pilot.run(1);
    twins.click("login_btn");
    twins.window.keys(
        {"v", "a", "l", "e", "n", "t", "i", "n", "a", "Tab", "v", "a", "l", "e", "n", "t", "i", "n", "a", "Return"});
    twins.pilot.logIn("valentina");
    twins.click("popMensajePlataforma_mc.cerrar_btn");
    twins.pilot.window.browserWorks = false;
    twins.click("btn_url_voz");
    twins.await("popMensajes.cerrar_btn");
    // Neither the opener nor a computer without a sound card has written anything to alarm a teacher at a terminal.
    twins.window.program().waitForFinished(1);
    EXPECT_EQ(twins.window.program().readAllStandardError().toStdString(), "");
    QFile asked(opener.fileName() + ".asked");
    ASSERT_TRUE(asked.open(QIODevice::ReadOnly));
    EXPECT_THAT(asked.readAll().toStdString(),
                testing::MatchesRegex("https://voz.example.org/practica\\?id_usuario=[0-9]+\n"));
}

TEST(RealWindow, WithoutADisplayTheProgramSaysSoInOneLine) {
    QProcess program;
    QProcessEnvironment bare;
    bare.insert("LANG", "C.UTF-8");
    program.setProcessEnvironment(bare);
    program.start(QCoreApplication::applicationDirPath() + "/unit4", {});
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_EQ(program.readAllStandardError().toStdString(), "unit4: cannot open a window: no display was found.\n");
}

} // namespace
} // namespace tests
