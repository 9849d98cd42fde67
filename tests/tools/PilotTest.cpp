/*
 * Tests the pilot's commands in two ways: by handing lines to `runCommand` and parsing each reply
 * as JSON, and by starting the pilot program and reading its error output. Within a test the lines
 * share one pilot, so each acts on the state that those before it left.
 */
#include "tests/support/Pupil.h"
#include "tools/pilot/Commands.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

namespace tests {
namespace {

using nlohmann::json;
using testing::Contains;
using testing::HasSubstr;

TEST(Pilot, AnswersEachCommandWithALineOfJson) {
    Pilot pilot;
    const auto ask = [&](const std::string& line) { return json::parse(tools::runCommand(pilot, line)); };
    EXPECT_EQ(ask("run 2"), json::parse(R"({"ok": true, "scene": "login", "document": null, "frame": 257})"));
    // `at` throws if a reply has no error at all. "solve" belongs here because no document is open
    // yet.
    for (const char* wrong :
         {"fly", "run", "run soon", "click nothing", "key Banana", "solve", "shot /no/such/a.png", "debug", "debug 1"})
        EXPECT_TRUE(ask(wrong).at("error").is_string()) << wrong;

    // The order matters: each click needs the screen that the steps before it opened, and the runs
    // between give it time to appear.
    for (const char* line : {"type demo", "key Tab", "type demo", "key Enter", "run 1", "click btn_unidad", "run 1",
                             "click btn_leccion1.btn_press", "run 2"})
        EXPECT_EQ(ask(line).at("ok"), true) << line;
    // An entry without the key yields null and simply does not match, rather than throwing.
    const auto with = [](const char* key, const json& value) {
        return testing::Truly([=](const json& entry) { return entry.value(key, json()) == value; });
    };
    EXPECT_THAT(ask("tree").at("nodes").get<std::vector<json>>(), Contains(with("path", "loader.pageBar.pause_btn")));
    EXPECT_THAT(ask("heard").at("sounds").get<std::vector<json>>(), Contains(with("name", "music-lesson1")));

    // The same command is refused while paused and moves on to the next page once play is pressed.
    ask("click pause_btn");
    EXPECT_EQ(ask("solve").at("error"), "the page is paused");
    ask("click play_btn");
    EXPECT_EQ(ask("solve").at("document"), "U4/L1P2");
}

// The debug output quotes every answer and request, the pupil's id among them, so the pilot writes it to the terminal
// only when its own command asks for it. No environment variable turns it on.
TEST(Pilot, WritesTheDebugOutputOnlyWhenAsked) {
    const auto errorsOf = [](const std::string& asked) {
        const QTemporaryDir runtime;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Set for every run, so the two silent runs below also show that the variable has no
        // effect.
        environment.insert("UNIT4_DEBUG", "1");
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        QProcess pilot;
        pilot.setProcessEnvironment(environment);
        // The program is looked for beside the test's own, so both must be built into one folder.
        pilot.start(QCoreApplication::applicationDirPath() + "/pilot", {});
        pilot.write(QByteArray::fromStdString(asked + "login\nopen evaluacion2\nsolve 3\n"));
        // Ends the pilot's input, so that it need not wait for further commands while the test
        // waits for it to finish.
        pilot.closeWriteChannel();
        EXPECT_TRUE(pilot.waitForFinished(300'000));
        return pilot.readAllStandardError().toStdString();
    };
    EXPECT_EQ(errorsOf(""), "");
    EXPECT_EQ(errorsOf("debug on\ndebug off\n"), "");
    const std::string written = errorsOf("debug on\n");
    EXPECT_THAT(written, HasSubstr("respuesta_usuario --> "));
    EXPECT_THAT(written, HasSubstr("<usuario_id>1001</usuario_id>"));
}

TEST(Pilot, OpensADocumentByItsCodeOrItsPath) {
    Pilot pilot;
    const auto ask = [&](const std::string& line) { return json::parse(tools::runCommand(pilot, line)); };
    for (const auto& [code, path] : {std::pair{"L3P1", "U4/L3P1"},
                                     {"U4/L3P2", "U4/L3P2"},
                                     {"evaluacion2", "U4/evaluacion2"},
                                     {"first_evaluation_5", "POSTTEST/first_evaluation_5"}}) {
        const json reply = ask(std::string("open ") + code);
        EXPECT_EQ(reply.at("ok"), true) << code << ": " << reply.dump();
        EXPECT_EQ(reply.at("document"), path);
    }
    // A path that names its folder is not looked up elsewhere: L3P1 opens under U4 above, but not
    // under POSTTEST.
    EXPECT_EQ(ask("open POSTTEST/L3P1").at("error"), "POSTTEST/L3P1 did not open");
}

} // namespace
} // namespace tests
