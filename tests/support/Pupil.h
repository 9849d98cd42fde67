// What tests of every kind of document do and expect.
#pragma once

#include "tools/pilot/Solve.h"

#include <gmock/gmock.h>

namespace tests {

using tools::Pilot;
using tools::Wire;

// Where a pupil answers: below the host's exit button and above the page bar.
inline constexpr stage::Rect kPlayArea{0, 55, 980, 440};

// Clicks and drags at random places and moments, until it has done so that often or the document is left.
void flail(Pilot& pilot, int actions, std::uint32_t seed, stage::Rect area = kPlayArea);

// Presses the play button whenever it shows, and starts a game and leaves it at once by its exit button, until the
// page `path` is left or five minutes have passed, with `afterEach` after each step on it. A page that waits for its
// answer, as a listening hunt does, stays.
void passByPlay(
    Pilot& pilot, const std::string& path, const std::function<void()>& afterEach = [] {});

// Solves the lesson page `path` if it is still on show. The page must then have reported its time exactly once
// since the pilot began, and the shell must have gone on to what follows it.
void expectPageFinishes(Pilot& pilot, const std::string& path);

// The texts of the lines that have been started since the last `heard`.
std::vector<std::string> linesHeard(Pilot& pilot);

// A SOAP answer around the markup of a return value's content.
std::string soapAnswer(const std::string& returned);

// The faults that the content check finds in a document whose text has been changed in one place.
std::vector<std::string> faultsAfterChanging(const std::string& path, const std::string& from, const std::string& to);

// Names a parameterised test after its document.
std::string documentName(const testing::TestParamInfo<std::string>& info);

} // namespace tests
