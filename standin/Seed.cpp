/*
 * Reads a YAML list of pupils into Pupil and Work values and stops at the first mistake. A failed
 * check throws a YAML exception that carries the position of the node at fault, just as the
 * library's own errors do, so that readSeed can catch both in one place and put path and line
 * before the message. Lessons and quizzes are looked up among the unit's modules, so a head start
 * can hold only work that the unit has room for.
 */
#include "standin/Seed.h"

#include <yaml-cpp/yaml.h>

#include <stdexcept>

namespace standin {
namespace {

void require(bool holds, const YAML::Node& where, const std::string& mistake) {
    if (!holds)
        throw YAML::Exception(where.Mark(), mistake);
}

std::string text(const YAML::Node& entry, const std::string& key) {
    require(entry[key].IsDefined(), entry, "the pupil has no " + key);
    return entry[key].as<std::string>();
}

UnitAccess readAccess(const YAML::Node& entry) {
    const std::string word = text(entry, "unit");
    if (word == "free")
        return UnitAccess::free;
    if (word == "closed")
        return UnitAccess::closed;
    require(word == "in-order", entry["unit"], "a unit is free, in-order or closed");
    return UnitAccess::inOrder;
}

Pupil readPupil(const YAML::Node& entry) {
    return {.user = text(entry, "user"),
            .password = hashPassword(text(entry, "password")),
            .name = text(entry, "name"),
            .school = text(entry, "school"),
            .access = readAccess(entry),
            .message = entry["message"].as<std::string>(""),
            .voiceUrl = entry["voice"].as<std::string>("")};
}

// Both maps may be left out: a missing key gives a node with nothing to iterate over, and the
// pupil starts with no work.
Work readHeadStart(const YAML::Node& entry) {
    Work work;
    for (const auto& item : entry["pages"]) {
        const Module* lesson = findModule(&Module::name, item.first.as<std::string>());
        require(lesson && lesson->kind == Module::Kind::lesson, item.first, "no such lesson");
        for (int page : item.second.as<std::vector<int>>()) {
            require(page >= 1 && page <= kPagesPerLesson, item.second, "no such page");
            work[lesson->name].pages.insert(page);
        }
    }
    for (const auto& item : entry["scores"]) {
        const Module* quiz = findModule(&Module::name, item.first.as<std::string>());
        require(quiz && quiz->kind != Module::Kind::lesson, item.first, "no such quiz");
        const int right = item.second.as<int>();
        require(right >= 0 && right <= quiz->questions, item.second, "no such score");
        // The seed gives only the right answers and the module gives the total: 12 for quiz3
        // becomes 12 of 14.
        work[quiz->name].best = {right, quiz->questions};
    }
    return work;
}

} // namespace

Seed readSeed(const std::string& path) {
    try {
        const YAML::Node entries = YAML::LoadFile(path);
        require(entries.IsSequence(), entries, "a seed is a list of pupils");
        Seed seed;
        for (const YAML::Node& entry : entries)
            seed.push_back({readPupil(entry), readHeadStart(entry)});
        return seed;
    } catch (const YAML::Exception& error) {
        const std::string line = error.mark.is_null() ? "" : ":" + std::to_string(error.mark.line + 1);
        throw std::runtime_error(path + line + ": " + error.msg);
    }
}

} // namespace standin
