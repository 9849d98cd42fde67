/*
 * Reads YAML into a tree of immutable values that remember their place, and hands them out through
 * typed getters that throw a ContentError on a mismatch. Copies of a Data share one value, and
 * with it the marks of which keys were read. find sets those marks, and most getters that take a
 * key go through it. Once the content has been used, checkAllRead walks the tree and reports a key
 * without a mark, which catches misspelled names. with and filled build changed copies and leave
 * the original alone.
 */
#include "scenery/Data.h"

#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace scenery {

struct Data::Value {
    enum class Kind { null, scalar, list, map };
    struct Entry {
        std::string key;
        Data data;
        // Mutable because looking up a key is const for the caller and yet has to leave its mark.
        // All copies of the Data see it.
        mutable bool read = false;
    };

    Kind kind = Kind::null;
    std::string scalar{};
    std::vector<Data> items{};
    std::vector<Entry> entries{};
    // Null for values made in code, which where() then calls "content".
    std::shared_ptr<const std::string> file{};
    int line = 0;
};

struct Data::Reader {
    // An alias can make a small file endless, so both depth and size are bounded.
    static constexpr int kDeepest = 48;
    static constexpr int kMostValues = 200'000;

    std::shared_ptr<const std::string> file;
    int values = 0;

    Data read(const YAML::Node& node, int depth) {
        // The parser counts lines from 0 and people from 1. The place is set before anything is
        // checked, so that fail() can name it. A null node keeps Kind::null.
        const auto value = std::make_shared<Value>(Value{.file = file, .line = node.Mark().line + 1});
        Data data(value);
        // Keys count as values too, and an alias is read anew wherever it is used, so repeated
        // expansion uses up the limit.
        if (depth > kDeepest || ++values > kMostValues)
            data.fail("too deep or too long");
        if (node.IsScalar()) {
            value->kind = Value::Kind::scalar;
            value->scalar = node.Scalar();
        } else if (node.IsSequence()) {
            value->kind = Value::Kind::list;
            for (const auto& item : node)
                value->items.push_back(read(item, depth + 1));
        } else if (node.IsMap()) {
            value->kind = Value::Kind::map;
            for (const auto& entry : node) {
                // The key is read as a value of its own, so that a list or map used as a key fails
                // in text() with its line.
                const Data key = read(entry.first, depth + 1);
                if (std::ranges::count(value->entries, key.text(), &Value::Entry::key) > 0)
                    key.fail("the key \"" + key.text() + "\" stands twice");
                value->entries.push_back({key.text(), read(entry.second, depth + 1)});
            }
        }
        return data;
    }
};

Data Data::of(std::string text) {
    return Data(std::make_shared<Value>(Value{Value::Kind::scalar, std::move(text)}));
}

Data Data::of(double number) {
    // to_chars writes the shortest digits that read back as the same double, 0.5 as "0.5", and
    // these fit easily into 32 characters.
    std::array<char, 32> digits{};
    return of(std::string(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr));
}

Data Data::of(stage::Point point) {
    return listOf({of(point.x), of(point.y)});
}

Data Data::listOf(std::vector<Data> items) {
    return Data(std::make_shared<Value>(Value{.kind = Value::Kind::list, .items = std::move(items)}));
}

Data Data::load(const std::filesystem::path& file) {
    const std::ifstream stream(file);
    if (!stream)
        throw ContentError(file.string() + ":1: cannot be read");
    std::ostringstream yaml;
    yaml << stream.rdbuf();
    return parse(yaml.str(), file.string());
}

Data Data::parse(const std::string& yaml, const std::string& file) {
    try {
        return Reader{std::make_shared<std::string>(file)}.read(YAML::Load(yaml), 0);
    } catch (const YAML::DeepRecursion& error) {
        throw ContentError(file + ':' + std::to_string(error.mark.line + 1) + ": too deep or too long");
    } catch (const YAML::Exception& error) {
        throw ContentError(file + ':' + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
}

Data::operator bool() const {
    // An empty text is still a scalar and counts as present.
    return value_ && value_->kind != Value::Kind::null;
}

bool Data::isList() const {
    return value_ && value_->kind == Value::Kind::list;
}

bool Data::isMap() const {
    return value_ && value_->kind == Value::Kind::map;
}

Data Data::operator[](std::string_view key) const {
    Data found = find(key);
    // A key that is there but null counts as missing too.
    if (!found)
        fail("the key \"" + std::string(key) + "\" is missing");
    return found;
}

Data Data::find(std::string_view key) const {
    // Looking into something absent gives absent again, so optional maps can be searched in a
    // chain without a check at each step. A text or a list still fails.
    if (!*this)
        return {};
    if (!isMap())
        fail("expected keys and values");
    const auto entry = std::ranges::find(value_->entries, key, &Value::Entry::key);
    if (entry == value_->entries.end())
        return {};
    entry->read = true;
    return entry->data;
}

Data Data::with(const std::string& key, const Data& value) const {
    // Only this level is copied; the nested values stay shared with the original. An absent Data
    // starts out as an empty map.
    const auto copy = std::make_shared<Value>(value_ ? *value_ : Value{});
    copy->kind = Value::Kind::map;
    for (Value::Entry& entry : copy->entries)
        entry.read = false;
    const auto entry = std::ranges::find(copy->entries, key, &Value::Entry::key);
    if (entry != copy->entries.end())
        entry->data = value;
    else
        copy->entries.push_back({key, value});
    return Data(copy);
}

std::vector<std::string> Data::keys() const {
    std::vector<std::string> names;
    if (!*this)
        return names;
    if (!isMap())
        fail("expected keys and values");
    for (const auto& entry : value_->entries)
        names.push_back(entry.key);
    return names;
}

std::vector<std::pair<std::string, Data>> Data::entries() const {
    std::vector<std::pair<std::string, Data>> pairs;
    for (const std::string& key : keys())
        pairs.emplace_back(key, find(key));
    return pairs;
}

const std::vector<Data>& Data::items() const {
    // The result is a reference, so the empty list needs to outlive the call.
    static const std::vector<Data> kNone;
    if (*this && !isList())
        fail("expected a list");
    return *this ? value_->items : kNone;
}

const std::vector<Data>& Data::items(std::size_t count) const {
    // Something absent has no items and fails here too, unless the count is 0.
    if (items().size() != count)
        fail("expected a list of " + std::to_string(count));
    return items();
}

const std::string& Data::text() const {
    if (!value_ || value_->kind != Value::Kind::scalar)
        fail("expected a word or a text");
    return value_->scalar;
}

double Data::number() const {
    constexpr double kLargest = 1e6;
    const std::string& digits = text();
    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text has to be used up, so "12px" fails, as do "" and "+5". The comparison is
    // negated because it is false for NaN, which from_chars accepts; written the other way round,
    // NaN would pass.
    if (error != std::errc() || end != digits.data() + digits.size() || !(std::abs(number) <= kLargest))
        fail("expected a number, not \"" + digits + '"');
    return number;
}

int Data::integer() const {
    const double value = number();
    // "3.0" passes as 3 and "3.5" fails. The limit in number() keeps the cast within the range of
    // int.
    if (value != std::floor(value))
        fail("expected a whole number");
    return static_cast<int>(value);
}

stage::Point Data::point() const {
    const auto& pair = items(2);
    return {pair[0].number(), pair[1].number()};
}

std::vector<int> Data::integers() const {
    std::vector<int> numbers;
    for (const Data& item : items())
        numbers.push_back(item.integer());
    return numbers;
}

std::vector<std::string> Data::texts() const {
    std::vector<std::string> words;
    for (const Data& item : items())
        words.push_back(item.text());
    return words;
}

std::string Data::text(std::string_view key, const std::string& fallback) const {
    const Data found = find(key);
    // A null value gives the fallback, while one of the wrong kind still throws.
    return found ? found.text() : fallback;
}

double Data::number(std::string_view key, double fallback) const {
    const Data found = find(key);
    return found ? found.number() : fallback;
}

int Data::integer(std::string_view key, int fallback) const {
    const Data found = find(key);
    return found ? found.integer() : fallback;
}

bool Data::flag(std::string_view key, bool fallback) const {
    const Data found = find(key);
    // Just these two words are accepted; "yes" fails.
    return found ? found.choice<bool>({{"true", true}, {"false", false}}) : fallback;
}

Data Data::filled(const std::function<std::optional<Data>(std::string_view)>& lookup) const {
    if (!*this)
        return *this;
    // A text that is only "$name" becomes the parameter itself, which may be a list or a map and
    // keeps its own place. A text that begins with "${name}" asks for "{name}" here, and goes on
    // to the loop below if the lookup does not know that.
    if (value_->scalar.starts_with('$')) {
        if (const auto parameter = lookup(std::string_view(value_->scalar).substr(1)))
            return *parameter;
    }
    const auto copy = std::make_shared<Value>(*value_);
    std::string& scalar = copy->scalar;
    for (std::size_t open = scalar.find("${"); open != std::string::npos; open = scalar.find("${", open + 1)) {
        const std::size_t close = scalar.find('}', open);
        if (close == std::string::npos)
            break;
        if (const auto parameter = lookup(scalar.substr(open + 2, close - open - 2))) {
            // With "xyz" for n, "a${n}b" becomes "axyzb" and open moves from 1 to 3, so the search
            // goes on at 4, behind the inserted text. A parameter that contains "${n}" is thus not
            // expanded again and cannot loop forever. For an empty text the unsigned sum steps
            // back by one, and the search resumes at the same spot.
            scalar.replace(open, close - open + 1, parameter->text());
            open += parameter->text().size() - 1;
        }
    }
    for (Data& item : copy->items)
        item = item.filled(lookup);
    // The new entry starts out unread, so each filled copy is checked for itself. Keys are not
    // filled in.
    for (Value::Entry& entry : copy->entries)
        entry = {entry.key, entry.data.filled(lookup)};
    return Data(copy);
}

std::string Data::where() const {
    return value_ && value_->file ? *value_->file + ':' + std::to_string(value_->line) : "content";
}

void Data::fail(const std::string& reason) const {
    throw ContentError(where() + ": " + reason);
}

void Data::checkAllRead() const {
    if (!*this)
        return;
    for (const Data& item : value_->items)
        item.checkAllRead();
    for (const Value::Entry& entry : value_->entries) {
        if (!entry.read)
            (entry.data ? entry.data : *this).fail("unknown key \"" + entry.key + '"');
        entry.data.checkAllRead();
    }
}

void Data::markAllRead() const {
    if (!*this)
        return;
    // Marks belong to each map separately, so the walk has to reach every level, through lists as
    // well.
    for (const Data& item : value_->items)
        item.markAllRead();
    for (const Value::Entry& entry : value_->entries) {
        entry.read = true;
        entry.data.markAllRead();
    }
}

} // namespace scenery
