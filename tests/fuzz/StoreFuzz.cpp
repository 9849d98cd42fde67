// Any bytes as the file of a game's store: it opens, empty when corrupt, and what it writes reads back the same.
#include "games/GameStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

class OneFile : public stage::Storage {
public:
    explicit OneFile(std::string text) : text_(std::move(text)) {}

    std::optional<std::string> read(const std::string&) override { return text_; }
    bool write(const std::string&, const std::string& text) override {
        text_ = text;
        return true;
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace

// Crashes if any input breaks the store's round trip between disk and memory.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    OneFile disk(std::string(reinterpret_cast<const char*>(data), size));
    games::GameStore store(disk, "L2P7");
    for (const char* key : {"max_score", "volume", "mute", "use_accelerometer", "accelerometer_sensitivity"})
        static_cast<void>(store.read(key));
    const std::optional<double> best = store.read("max_score");
    const int score = store.recordScore(0);
    // Recording 0 cannot beat a best of 0 or more, so that best must come back as an int. A stored
    // 12.7 gives 12, and a huge one is capped at INT32_MAX, since casting it as it is would
    // overflow. A negative best is left out because 0 beats it.
    if (best && *best >= 0 && score != static_cast<int>(std::min<double>(*best, INT32_MAX)))
        std::abort();

    const std::string written = disk.text();
    games::GameStore again(disk, "L2P7");
    if (again.read("max_score") != store.read("max_score"))
        std::abort();
    // Writing back what was just read has to leave the very same text.
    again.flush();
    if (disk.text() != written)
        std::abort();
    return 0;
}
