// A piece of a content file. It knows its file and line, and which of its keys have been read, so that every
// mistake can be reported where it stands.
#pragma once

#include "stage/Geometry.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace scenery {

// Reads "file:line: reason".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Data;
using Parameters = std::map<std::string, Data, std::less<>>;

// Whatever is asked for and is missing or of the wrong kind throws a ContentError.
class Data {
public:
    Data() = default; // absent
    // For handing a value from code to a widget.
    static Data of(std::string text);
    static Data of(double number);
    static Data of(stage::Point point);
    static Data listOf(std::vector<Data> items);

    static Data load(const std::filesystem::path& file);
    static Data parse(const std::string& yaml, const std::string& file);

    // False when absent or null.
    explicit operator bool() const;
    bool isList() const;
    bool isMap() const;

    Data operator[](std::string_view key) const;
    Data find(std::string_view key) const; // absent when there is no such key
    // A copy of this map, in which that key has that value and nothing has been read yet.
    Data with(const std::string& key, const Data& value) const;
    std::vector<std::pair<std::string, Data>> entries() const;
    std::vector<std::string> keys() const;  // without counting them as read
    const std::vector<Data>& items() const; // none when absent
    const std::vector<Data>& items(std::size_t count) const;

    const std::string& text() const;
    double number() const;
    int integer() const;
    stage::Point point() const;
    std::vector<int> integers() const;
    std::vector<std::string> texts() const;

    std::string text(std::string_view key, const std::string& fallback) const;
    double number(std::string_view key, double fallback) const;
    int integer(std::string_view key, int fallback) const;
    bool flag(std::string_view key, bool fallback = false) const;

    // One of a table of named choices.
    template <class T>
    T choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        std::string names;
        for (const auto& [name, value] : choices) {
            if (name == text())
                return value;
            names.append(names.empty() ? "" : ", ").append(name);
        }
        fail('"' + text() + "\" is not one of: " + names);
    }

    // A copy in which "$name" stands for that parameter, and "${name}" inside a text for its text.
    // Names that the lookup does not know are left as they are.
    Data filled(const std::function<std::optional<Data>(std::string_view)>& lookup) const;

    std::string where() const;
    [[noreturn]] void fail(const std::string& reason) const;
    // Fails on the first key that nobody has asked for.
    void checkAllRead() const;
    void markAllRead() const;

private:
    struct Value;
    struct Reader;
    explicit Data(std::shared_ptr<const Value> value) : value_(std::move(value)) {}

    std::shared_ptr<const Value> value_;
};

} // namespace scenery
