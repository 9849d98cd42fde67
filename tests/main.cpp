/*
 * Runs the registered tests under GoogleMock, with one tools::Headless object alive throughout
 * main.
 */
#include "tools/Headless.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    const tools::Headless qt;
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
