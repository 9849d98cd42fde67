// bench [REGEX]: prints the benchmark table, or the rows whose name matches.
#include "bench/Documents.h"
#include "bench/Endurance.h"
#include "bench/Films.h"
#include "bench/Startup.h"
#include "bench/WholeUnit.h"
#include "tools/Headless.h"

#include <iostream>

int main(int argc, char** argv) {
    const tools::Headless qt;
    try {
        // A malformed pattern throws here and ends in the handler below, like any other standard
        // exception. Rows printed before a failure stay, as each is flushed at once. A missed aim
        // does not change the exit code.
        const bench::Table table(argc > 1 ? argv[1] : "");
        bench::measureStartup(table);
        bench::measureWholeUnit(table);
        bench::measureDocuments(table);
        bench::measureEndurance(table);
        bench::measureFilms(table);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
