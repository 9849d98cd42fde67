/*
 * Prints the table's rows and works out figures for them.
 */
#include "bench/Table.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace bench {

void Table::add(const std::string& what, double figure, double aim, const std::string& unit) {
    // A figure equal to its aim is not missed.
    std::printf("%-62s %9.2f %-4s aim %6g%s\n", what.c_str(), figure, unit.c_str(), aim,
                figure > aim ? "  MISSED" : "");
    std::fflush(stdout);
}

double percentile(std::vector<double> samples, double share) {
    if (samples.empty())
        return 0;
    std::ranges::sort(samples);
    // The share must lie from 0 to 1. The index is cut down: ten samples at 0.95 give 8.55, so the
    // ninth smallest.
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

double residentMiB(const std::string& process) {
    double pages = 0;
    // The second number, the resident pages, overwrites the first.
    std::ifstream("/proc/" + process + "/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

} // namespace bench
