// The benchmark table: each figure beside its aim.
#pragma once

#include <chrono>
#include <regex>
#include <string>
#include <vector>

namespace bench {

class Table {
public:
    explicit Table(const std::string& filter) : filter_(filter) {}

    // Whether the measurements of that name have been asked for.
    bool wants(const std::string& name) const { return std::regex_search(name, filter_); }
    static void add(const std::string& what, double figure, double aim, const std::string& unit);

private:
    std::regex filter_;
};

class Stopwatch {
public:
    void restart() { start_ = std::chrono::steady_clock::now(); }
    double ms() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The value that this share of the samples does not exceed.
double percentile(std::vector<double> samples, double share);
// Of this process unless another is named.
double residentMiB(const std::string& process = "self");

} // namespace bench
