/*
 * Sends XML requests to the platform, reads the answers by position and compares them with the
 * rows in the database. Each test starts on a new directory, where start() fills a database from a
 * seed file, and the directory is removed afterwards. Most tests log in first, because logIn()
 * keeps the id that later requests carry. The request builders only make text, which send() hands
 * to the school endpoint. Calling start() again within a test plays a restart on the same
 * database.
 */
#include "standin/Platform.h"
#include "tests/standin/Requests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace standin {
namespace {

using namespace requests;

// Positions in the unit's answer.
constexpr int kModules = 5, kLesson1 = 0, kQuiz1 = 1, kLesson5 = 8, kPostTest = 16;
// Positions within one module's record, which is itself found by its place below kModules.
constexpr int kScore = 6, kPassed = 8, kPages = 9;

// Changes the first match only. If the pattern does not occur, replace throws std::out_of_range,
// so a test cannot go on with an unaltered request.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

class StandinPlatform : public testing::Test {
protected:
    StandinPlatform() {
        // The directory must exist before start() opens a database in it.
        std::filesystem::create_directories(directory_);
        start();
    }
    ~StandinPlatform() override { std::filesystem::remove_all(directory_); }

    // The platform is built on the records, so they come first, and a second call has to renew
    // both. The database file stays, so work stored earlier is still there.
    void start(const std::string& seedFile = STANDIN_SEED_FILE) {
        records_.emplace(directory_ / "school.db", readSeed(seedFile));
        platform_.emplace(*records_, "https://school.example.org/");
    }

    Reply send(const std::string& xml) { return platform_->answer(Endpoint::school, xml); }
    // Speaks for whoever logged in last, and reads the return value itself, with no positions
    // below it.
    std::string ask(const std::string& operation) { return valueAt(send(call(operation, {{"usuario_id", id_}})).xml); }

    std::string logIn(const std::string& user, const std::string& password) {
        const Reply reply = send(call("login", {{"usuario", user}, {"clave", password}, {"modulo", "Level 5_u4_l1"}}));
        // Kept even when the login is refused; position 0 of the answer tells whether it
        // succeeded.
        id_ = valueAt(reply.xml, {1});
        return reply.xml;
    }

    std::string unit() {
        return send(call("obtieneDatosModulo", {{"usuario_id", id_}, {"modulo", "Level 5_u4_l1"}})).xml;
    }

    // The step is a page number for a lesson or a name such as evaluacion1 for a quiz. The fixed
    // 54 and 42 are also the text that the malformed requests replace, so a change here must be
    // made there too.
    std::string timeReport(const std::string& module, const std::string& step) const {
        return call("registraTiempo", {{"usuario_id", id_},
                                       {"curso", "50"},
                                       {"id_modulo", module},
                                       {"id_unidad", "54"},
                                       {"paso", "1"},
                                       {"nombre_paso", step},
                                       {"Ttotal", "42"}});
    }

    // Builds one attempt at the quiz of module 201. The start date and time are fixed, so two
    // results can differ only in the number of right answers and the duration.
    std::string firstQuizResult(int right, const std::string& duration = "02:10") const {
        std::string data = elements({{"datos_usuario", elements({{"usuario_id", id_},
                                                                 {"curso", "50"},
                                                                 {"id_unidad", "54"},
                                                                 {"id_modulo", "201"},
                                                                 {"id_unidad_modulo", "5201"},
                                                                 {"fecha_ini", "05-03-2026"},
                                                                 {"hora_ini", "09:30:00"}})}});
        data += "<preguntas total_preguntas='14' total_respuestas_correctas='" + std::to_string(right) +
                "' total_respuestas_incorrectas='" + std::to_string(14 - right) + "' tiempo_total='" + duration + "'>";
        // The first questions are the right ones: with 8 right, numbers 9 to 14 are wrong. The
        // wrong answer is written escaped because elements() puts values into the XML as they are.
        for (int number = 1; number <= 14; ++number)
            data +=
                elements({{"pregunta", elements({{"id_pregunta", std::to_string(number)},
                                                 {"titulo_pregunta", "How is the weather?"},
                                                 {"respuesta_plataforma", "sunny"},
                                                 {"respuesta_usuario", number <= right ? "sunny" : "a &amp; b"},
                                                 {"valor_respuesta", number <= right ? "Correcta" : "Incorrecta"}})}});
        return call("registraEvaluacion", {{"datos", data + "</preguntas>"}});
    }

    // Opens its own connection to the file for each query, so it sees what has been stored and not
    // what the platform reports. Numbers come back as text, too.
    std::string stored(const std::string& sql) const {
        return SQLite::Database(directory_ / "school.db").execAndGet(sql).getString();
    }

    std::string writeSeed(const std::string& yaml) const {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned.
        std::ofstream(directory_ / "seed.yaml") << yaml;
        return directory_ / "seed.yaml";
    }

    // The process id keeps test programs that run at the same time out of each other's database.
    const std::filesystem::path directory_ = testing::TempDir() + "standin-" + std::to_string(getpid());
    std::optional<Records> records_;
    std::optional<Platform> platform_;
    std::string id_;
};

TEST_F(StandinPlatform, LocatesOnlyItsOwnPupils) {
    const auto locate = [this](const std::string& user) {
        return valueAt(platform_->answer(Endpoint::locator, call("obtieneWSUsuario", {{"usuario", user}})).xml);
    };
    EXPECT_EQ(locate("demo"), "https://school.example.org/");
    // The last name would match every row if it were pasted into the SQL text; the answer "0"
    // shows it is compared as a plain name.
    for (const char* stranger : {"", "nobody", "' OR 1 = 1 --"})
        EXPECT_EQ(locate(stranger), "0") << stranger;
}

TEST_F(StandinPlatform, ASessionLastsFromLoginToLogout) {
    EXPECT_EQ(valueAt(logIn("valentina", "demo"), {0}), "0");
    EXPECT_EQ(stored("SELECT COUNT(*) FROM sessions"), "0");

    // Logging in twice makes the last check of this test stricter: after one logout no session may
    // remain open, not even one from the first login.
    logIn("valentina", "valentina");
    const std::string answer = logIn("valentina", "valentina");
    EXPECT_EQ(valueAt(answer, {0}), "1");
    EXPECT_EQ(valueAt(answer, {2, 0}), "Valentina Pérez");
    EXPECT_EQ(valueAt(answer, {2, 1}), "Colegio Río Claro");
    EXPECT_EQ(valueAt(answer, {2, 2}) + valueAt(answer, {2, 4}), "11");
    EXPECT_TRUE(valueAt(answer, {2, 3}).starts_with("<p><b>¡Felicitaciones"));
    EXPECT_EQ(valueAt(answer, {2, 5}), "https://voz.example.org/practica");
    EXPECT_EQ(ask("verificaConexion"), "1");

    EXPECT_EQ(ask("cerrarSesion"), "1");
    EXPECT_EQ(ask("verificaConexion"), "0");
    EXPECT_EQ(valueAt(unit(), {0}), "");
    // Logging out again without an open session still answers "1".
    EXPECT_EQ(ask("cerrarSesion"), "1");
    EXPECT_EQ(stored("SELECT COUNT(*) FROM sessions WHERE closed_at IS NULL"), "0");
}

TEST_F(StandinPlatform, DescribesEachPupilsUnit) {
    // The three flags are joined into one text: "010" means position 2 is 0, position 3 is 1 and
    // position 4 is 0.
    for (const auto& [user, freeOpenDue] : {std::pair{"demo", "111"}, {"tomas", "010"}, {"mateo", "000"}}) {
        logIn(user, user);
        EXPECT_EQ(valueAt(unit(), {2}) + valueAt(unit(), {3}) + valueAt(unit(), {4}), freeOpenDue) << user;
    }
    logIn("valentina", "valentina");
    std::string lesson;
    // Joins all ten fields with a bar after each, so one comparison covers the whole record and an
    // empty or missing field would show.
    for (int field = 0; field <= kPages; ++field)
        lesson += valueAt(unit(), {kModules, kLesson5, field}) + "|";
    EXPECT_EQ(lesson, "Level 5_u4_l5|105|5105|leccion|1|0|0|0|0|1,2,3|");
    EXPECT_EQ(valueAt(unit(), {kModules, kPostTest, 0}), "Level 5_u4_pretest4");
}

TEST_F(StandinPlatform, PagesAddUpToAPassedLessonAcrossARestart) {
    logIn("tomas", "tomas");
    EXPECT_EQ(valueAt(unit(), {kModules, kLesson1, kPages}), "0");
    send(timeReport("101", "3"));
    // The same page again must not count twice, and page 1, reported after page 3, must still be
    // listed before it.
    send(timeReport("101", "3"));
    EXPECT_EQ(valueAt(send(timeReport("101", "1")).xml, {1}), "1,3");

    start();
    for (const char* page : {"2", "4", "5", "6", "7", "8"}) {
        // Checked before each page is sent, so the lesson is seen unpassed with two to seven
        // pages; only the eighth passes it.
        EXPECT_EQ(valueAt(unit(), {kModules, kLesson1, kPassed}), "0");
        send(timeReport("101", page));
    }
    EXPECT_EQ(valueAt(unit(), {kModules, kLesson1, kPassed}), "1");
    // The seed has been read twice by now, and its rows for this pupil must not have doubled.
    EXPECT_EQ(stored("SELECT COUNT(*) FROM times WHERE user = 'valentina'"), "35") << "a head start is given once";

    logIn("demo", "demo");
    EXPECT_EQ(valueAt(unit(), {kModules, kLesson1, kPages}), "0");
}

TEST_F(StandinPlatform, AResultSentTwiceCountsOnceAndTheBestAttemptStands) {
    logIn("demo", "demo");
    // The second round differs only in the duration and still counts as the same result. The time
    // report is repeated as well, so the sum stays 42 and not 84, and the answers stay 14 and not
    // 28.
    for (const char* duration : {"02:10", "02:25"}) {
        EXPECT_EQ(send(firstQuizResult(8, duration)).status, 200);
        EXPECT_EQ(send(timeReport("201", "evaluacion1")).status, 200);
    }
    EXPECT_EQ(stored("SELECT COUNT(*) FROM results WHERE user = 'demo'"), "1");
    EXPECT_EQ(stored("SELECT SUM(seconds) FROM times WHERE user = 'demo'"), "42");
    EXPECT_EQ(stored("SELECT COUNT(*) FROM answers"), "14");
    EXPECT_EQ(stored("SELECT given FROM answers WHERE number = 14"), "a & b");
    EXPECT_EQ(valueAt(unit(), {kModules, kQuiz1, kPassed}), "0");

    // 8 of 14 was not enough, 12 is, and the weaker 3 that follows must not take the pass or the
    // score away.
    send(firstQuizResult(12));
    send(firstQuizResult(3));
    EXPECT_EQ(valueAt(unit(), {kModules, kQuiz1, kPassed}), "1");
    EXPECT_EQ(valueAt(unit(), {kModules, kQuiz1, kScore}), "12");
}

TEST_F(StandinPlatform, WorkNeedsAnOpenSessionAndAnOpenUnit) {
    // One pupil for each missing condition: demo's unit is open but the session has been closed,
    // while mateo's session is open but the unit is not.
    for (const std::string user : {"demo", "mateo"}) {
        logIn(user, user);
        if (user == "demo")
            ask("cerrarSesion");
        EXPECT_EQ(send(timeReport("101", "1")).status, 500) << user;
        EXPECT_EQ(send(firstQuizResult(14)).status, 500) << user;
    }
    // Valentina is left out because the seed already gives her rows.
    EXPECT_EQ(stored("SELECT COUNT(*) FROM times WHERE user <> 'valentina'"), "0");
    EXPECT_EQ(stored("SELECT COUNT(*) FROM answers"), "0");
}

TEST_F(StandinPlatform, AMalformedRequestGetsAFaultAndLeavesNoTrace) {
    // With a valid login and valid base requests, the one change made to each request is the only
    // reason left to refuse it.
    logIn("demo", "demo");
    const std::string page = timeReport("101", "1");
    // Nine right leaves five wrong answers, so both "'9'" and ">Incorrecta<" occur for the
    // replacements below; with 14 right the second would be missing.
    const std::string result = firstQuizResult(9);
    for (const std::string& request : {
             std::string(),
             std::string("<html/>"),
             page.substr(0, page.size() - 5),
             "<!DOCTYPE x [<!ENTITY a 'b'>]>" + page,
             replaced(page, "urn:wssUvo", "urn:other"),
             call("obtieneWSUsuario", {{"usuario", "demo"}}),
             call("verificaConexion", {}),
             replaced(page, ">42<", ">-1<"),
             replaced(page, ">42<", ">4.2<"),
             replaced(page, ">54<", ">55<"),
             timeReport("999", "1"),
             timeReport("101", "9"),
             timeReport("201", "evaluacion2"),
             replaced(result, ">5201<", ">5202<"),
             replaced(result, "'9'", "'15'"),
             replaced(result, ">Incorrecta<", ">Casi<"),
         }) {
        const Reply reply = send(request);
        EXPECT_EQ(reply.status, 500) << request;
        // In a fault the fault code stands where the return value stands in an answer, so
        // valueAt() without positions reads it.
        EXPECT_EQ(valueAt(reply.xml), "soap:Client") << request;
    }
    EXPECT_EQ(stored("SELECT COUNT(*) FROM times WHERE user = 'demo'"), "0");
    EXPECT_EQ(stored("SELECT COUNT(*) FROM results WHERE user = 'demo'"), "0");
}

TEST_F(StandinPlatform, KeepsOnlySaltedHashes) {
    // Two pupils share one password, so two different hashes show that the password alone does not
    // decide the hash.
    start(writeSeed("- {user: ana, password: caracol, name: Ana, school: E, unit: free}\n"
                    "- {user: eva, password: caracol, name: Eva, school: E, unit: free}\n"));
    EXPECT_EQ(valueAt(logIn("eva", "caracol"), {0}), "1");
    EXPECT_EQ(stored("SELECT COUNT(DISTINCT hash) FROM pupils WHERE user IN ('ana', 'eva')"), "2");

    // Destroys the records, and with them their hold on the database, before the raw bytes are
    // read. The platform was built on them and must not be used from here on.
    records_.reset();
    std::ifstream file(directory_ / "school.db");
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    // Finding the name shows that stored text is readable in these bytes; without that, not
    // finding the password would prove nothing.
    EXPECT_NE(bytes.find("Eva"), std::string::npos);
    EXPECT_EQ(bytes.find("caracol"), std::string::npos);
}

TEST_F(StandinPlatform, AMistakeInTheSeedIsNamedWithItsLine) {
    for (const char* mistake : {"unit: open", "unit: free, pages: {quiz1: [1]}", "unit: free, pages: {lesson1: [9]}",
                                "unit: free, scores: {quiz1: 15}"}) {
        try {
            // The line break puts each mistake on the second line, which the message must name as
            // "seed.yaml:2: ".
            readSeed(writeSeed("- {user: a, password: b, name: c, school: d,\n   " + std::string(mistake) + "}"));
            // Reached only when readSeed() accepts the mistake; the failure is noted and the loop
            // goes on.
            ADD_FAILURE() << mistake;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("seed.yaml:2: "), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace standin
