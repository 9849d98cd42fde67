/*
 * Keeps pupils, sessions, times and results in an SQLite database. Opening it creates missing
 * tables and enrols the seed's pupils in one transaction. Work is stored as single rows keyed by
 * user and module name, and is only summed up into pages and best scores when it is asked for.
 * Unique constraints, rather than checks in the code, drop repeated results and times.
 */
#include "standin/Records.h"

#include <SQLiteCpp/Transaction.h>
#include <SQLiteCpp/VariadicBind.h>

#include <iomanip>
#include <sstream>

namespace standin {
namespace {

constexpr int kBusyTimeoutMs = 2000;

// Rows name their pupil and module in words ('demo', 'quiz3'), so that a question seldom needs a join.
constexpr const char* kTables = R"(
    CREATE TABLE IF NOT EXISTS pupils (
        id INTEGER PRIMARY KEY, user TEXT UNIQUE, salt TEXT, hash TEXT, name TEXT, school TEXT,
        access INTEGER, message TEXT, voice_url TEXT);
    CREATE TABLE IF NOT EXISTS sessions (
        id INTEGER PRIMARY KEY, user TEXT, opened_at TEXT DEFAULT CURRENT_TIMESTAMP, closed_at TEXT);
    CREATE TABLE IF NOT EXISTS times (
        id INTEGER PRIMARY KEY, user TEXT, module TEXT, step TEXT, seconds INTEGER,
        result_id INTEGER UNIQUE REFERENCES results);
    CREATE TABLE IF NOT EXISTS results (
        id INTEGER PRIMARY KEY, user TEXT, module TEXT, start_date TEXT, start_time TEXT, duration TEXT,
        correct INTEGER, total INTEGER, fingerprint TEXT,
        UNIQUE (user, module, start_date, start_time, fingerprint));
    CREATE TABLE IF NOT EXISTS answers (
        result_id INTEGER REFERENCES results, number INTEGER, question TEXT, expected TEXT, given TEXT, verdict TEXT);
)";

// Values are bound to the placeholders in order. Binding copies text, so the statement may outlive
// its arguments, as insertResult needs for the temporary fingerprint.
template <typename... Values>
SQLite::Statement query(const SQLite::Database& database, const std::string& sql, const Values&... values) {
    SQLite::Statement statement(database, sql);
    SQLite::bind(statement, values...);
    return statement;
}

// The column becomes part of the SQL, since a placeholder cannot stand for a name; both callers
// pass a literal. The value is bound. An id arrives as text, and SQLite converts it to compare it
// with the integer column.
std::optional<Pupil> findPupil(const SQLite::Database& database, const std::string& column, const std::string& value) {
    auto row = query(database, "SELECT * FROM pupils WHERE " + column + " = ?", value);
    if (!row.executeStep())
        return std::nullopt;
    const auto text = [&row](const char* name) { return row.getColumn(name).getString(); };
    return Pupil{.id = row.getColumn("id").getInt(),
                 .user = text("user"),
                 .password = {text("salt"), text("hash")},
                 .name = text("name"),
                 .school = text("school"),
                 .access = static_cast<UnitAccess>(row.getColumn("access").getInt()),
                 .message = text("message"),
                 .voiceUrl = text("voice_url")};
}

// Tells apart two attempts that claim the same start, as they do on a computer whose clock was reset.
std::string fingerprint(const Result& result) {
    // Quoting keeps the borders between answers: one answer "a b" differs from the two answers "a"
    // and "b".
    std::ostringstream text;
    text << result.score.right << '/' << result.score.total;
    for (const Answer& answer : result.answers)
        text << ' ' << std::quoted(answer.given);
    return text.str();
}

} // namespace

Records::Records(const std::string& path, const Seed& seed)
    : database_(path, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyTimeoutMs) {
    // The start does not wait for the disk: what it writes, the next start can write again.
    database_.exec("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL");
    // One transaction for the tables and all pupils: if enrolling one throws, none of it is kept.
    SQLite::Transaction transaction(database_);
    database_.exec(kTables);
    for (const SeedPupil& entry : seed)
        enrol(entry);
    transaction.commit();
    // Has to come after the commit, because SQLite does not change this setting inside a
    // transaction.
    database_.exec("PRAGMA synchronous = NORMAL");
}

// A known pupil keeps their id and work, while the other columns are overwritten from the seed. A
// new one gets the next id, starting at 1001 in an empty table.
void Records::enrol(const SeedPupil& entry) {
    const Pupil& pupil = entry.pupil;
    const std::optional<Pupil> known = pupilNamed(pupil.user);
    const int id = known ? known->id : database_.execAndGet("SELECT IFNULL(MAX(id), 1000) + 1 FROM pupils").getInt();
    query(database_, "REPLACE INTO pupils VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)", id, pupil.user, pupil.password.salt,
          pupil.password.hash, pupil.name, pupil.school, static_cast<int>(pupil.access), pupil.message, pupil.voiceUrl)
        .exec();
    if (known)
        return;
    // Only new pupils get here, so a restart does not add the head start again. The seed's pupil
    // does not carry the issued id, which does no harm because times and results are stored by
    // user name.
    for (const auto& [name, work] : entry.headStart) {
        const Module& module = *findModule(&Module::name, name);
        for (int page : work.pages)
            addTime(pupil, module, std::to_string(page), 0);
        // Calls insertResult rather than addResult, which would begin a second transaction inside
        // the constructor's; SQLite does not nest them.
        if (work.best.total > 0)
            insertResult(pupil, module, {.score = work.best});
    }
}

std::optional<Pupil> Records::pupilNamed(const std::string& user) const {
    return findPupil(database_, "user", user);
}

std::optional<Pupil> Records::pupilWithId(const std::string& id) const {
    return findPupil(database_, "id", id);
}

void Records::openSession(const Pupil& pupil) {
    // Closing first leaves a pupil with at most one open session, however often they log in.
    closeSession(pupil);
    query(database_, "INSERT INTO sessions (user) VALUES (?)", pupil.user).exec();
}

// A session is open as long as `closed_at` is NULL. Without an open one this changes no rows and
// is no error.
void Records::closeSession(const Pupil& pupil) {
    query(database_, "UPDATE sessions SET closed_at = datetime() WHERE user = ? AND closed_at IS NULL", pupil.user)
        .exec();
}

bool Records::inSession(const Pupil& pupil) const {
    return query(database_, "SELECT 1 FROM sessions WHERE user = ? AND closed_at IS NULL", pupil.user).executeStep();
}

// The time is tied to the pupil's latest result in the module. As `result_id` is unique, only the
// first time after a result is kept: with result 7 the first row takes 7 and a second is ignored.
// Without a result the id is NULL, which SQLite does not count as a duplicate, so each time for a
// lesson page is kept.
void Records::addTime(const Pupil& pupil, const Module& module, const std::string& step, int seconds) {
    query(database_,
          "INSERT OR IGNORE INTO times (user, module, step, seconds, result_id) "
          "VALUES (?1, ?2, ?3, ?4, (SELECT MAX(id) FROM results WHERE user = ?1 AND module = ?2))",
          pupil.user, module.name, step, seconds)
        .exec();
}

void Records::addResult(const Pupil& pupil, const Module& module, const Result& result) {
    // Keeps a result and its answers together: if an answer cannot be written, the result is
    // rolled back too.
    SQLite::Transaction transaction(database_);
    insertResult(pupil, module, result);
    transaction.commit();
}

void Records::insertResult(const Pupil& pupil, const Module& module, const Result& result) {
    auto insert = query(database_, "INSERT OR IGNORE INTO results VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?)", pupil.user,
                        module.name, result.startDate, result.startTime, result.duration, result.score.right,
                        result.score.total, fingerprint(result));
    // No row changed means that this attempt is already stored. Going on would add its answers a
    // second time, under the wrong id.
    if (insert.exec() == 0)
        return;
    // Read before the loop, since each inserted answer changes the last row id.
    const int64_t id = database_.getLastInsertRowid();
    for (const Answer& answer : result.answers)
        query(database_, "INSERT INTO answers VALUES (?, ?, ?, ?, ?, ?)", id, answer.number, answer.question,
              answer.expected, answer.given, answer.verdict)
            .exec();
}

Work Records::workOf(const Pupil& pupil) const {
    Work work;
    // Only lessons are asked for, because a quiz's step is a name and not a page. Several times
    // for one page fall together in the set.
    auto pages =
        query(database_, "SELECT module, step FROM times WHERE user = ? AND module GLOB 'lesson*'", pupil.user);
    while (pages.executeStep())
        work[pages.getColumn(0).getString()].pages.insert(pages.getColumn(1).getInt());

    // Beside a lone MAX, SQLite takes the other columns from the row that holds the maximum, so
    // the counts are those of the best attempt. The factor 1.0 avoids integer division, which
    // would make 9 of 14 and 5 of 14 both 0.
    auto best = query(database_,
                      "SELECT module, correct, total, MAX(1.0 * correct / total) FROM results "
                      "WHERE user = ? GROUP BY module",
                      pupil.user);
    while (best.executeStep())
        work[best.getColumn(0).getString()].best = {best.getColumn(1).getInt(), best.getColumn(2).getInt()};
    return work;
}

} // namespace standin
