// What the platform remembers, in a SQLite file: pupils, sessions, times, results and answers.
// The tables open Records.cpp. Other programs may read them while the platform runs.
#pragma once

#include "standin/Pupil.h"
#include "standin/Result.h"
#include "standin/Seed.h"

#include <SQLiteCpp/Database.h>

#include <optional>
#include <string>

namespace standin {

// For one thread at a time.
class Records {
public:
    // Makes the file if need be. Known pupils take their details from the seed and keep their work.
    Records(const std::string& path, const Seed& seed);

    std::optional<Pupil> pupilNamed(const std::string& user) const;
    std::optional<Pupil> pupilWithId(const std::string& id) const;

    void openSession(const Pupil& pupil); // closes the one before
    void closeSession(const Pupil& pupil);
    bool inSession(const Pupil& pupil) const;

    // A quiz's time belongs to its latest result, and is kept once for each.
    void addTime(const Pupil& pupil, const Module& module, const std::string& step, int seconds);
    // A result with the same start and the same answers as an earlier one is that one, sent again.
    void addResult(const Pupil& pupil, const Module& module, const Result& result);
    Work workOf(const Pupil& pupil) const;

private:
    void enrol(const SeedPupil& entry);
    void insertResult(const Pupil& pupil, const Module& module, const Result& result);

    SQLite::Database database_;
};

} // namespace standin
