// Inputs that once broke a reader of what comes from outside, or that are the worst of their kind, each kept as a
// file in the folder of its reader under cases/. Every one must end as that reader promises.
#include "desktop/DocumentKinds.h"
#include "desktop/Program.h"
#include "desktop/Typeface.h"
#include "games/GameStore.h"
#include "shell/api/SoapAnswer.h"
#include "tools/content/AbsentShell.h"
#include "tools/pilot/VirtualPorts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tests {
namespace {

namespace fs = std::filesystem;

// The name and the bytes of every case of one reader.
std::vector<std::pair<std::string, std::string>> casesOf(const std::string& reader) {
    std::vector<std::pair<std::string, std::string>> cases;
    for (const auto& file : fs::directory_iterator(fs::path(UNIT4_FUZZ_CASES) / reader)) {
        std::ostringstream bytes;
        bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
        cases.emplace_back(file.path().filename().string(), bytes.str());
    }
    EXPECT_FALSE(cases.empty()) << reader;
    return cases;
}

TEST(FuzzCases, AnAnswerIsUnreadable) {
    for (const auto& [name, body] : casesOf("answer"))
        EXPECT_THROW(shell::SoapAnswer(body).response()[0], shell::UnreadableAnswer) << name;
}

TEST(FuzzCases, ADocumentFailsToLoadWithAContentFault) {
    constexpr std::string_view kReason = "# fails: ";
    const desktop::Typeface typeface;
    const scenery::Library library(desktop::dataFolder(), typeface);
    const shell::DocumentClasses kinds = desktop::documentKinds();
    tools::AbsentShell shell;
    for (const auto& [name, yaml] : casesOf("document")) {
        try {
            kinds.make({"U4/case", scenery::Data::parse(yaml, name), library, shell});
            ADD_FAILURE() << name << " was loaded";
        } catch (const scenery::ContentError& fault) {
            // A case may give the reason that it fails for in a first line of "# fails: REASON".
            const std::string_view said = fault.what();
            const std::string reason =
                yaml.starts_with(kReason) ? yaml.substr(kReason.size(), yaml.find('\n') - kReason.size()) : "";
            EXPECT_TRUE(said.starts_with(name + ':') && said.ends_with(reason)) << said;
        }
    }
}

// Whether the file is corrupt, and so empty, or its score is of the wrong kind, the store knows no score.
TEST(FuzzCases, AStoreReadsNoScore) {
    for (const auto& [name, file] : casesOf("store")) {
        tools::VirtualStorage disk;
        disk.texts["L2P7.game"] = file;
        games::GameStore store(disk, "L2P7");
        EXPECT_EQ(store.read("max_score"), std::nullopt) << name;
        EXPECT_EQ(store.recordScore(-10), -10) << name;
    }
}

} // namespace
} // namespace tests
