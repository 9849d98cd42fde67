/*
 * Stores each sound as an encoded file beside a small text file that describes it, and tells by
 * the stamp whether a stored sound is still current. New files are made under an unfinished name
 * and renamed into place, in an order that never leaves an old description beside a new sound.
 * keepOnly clears out what is no longer wanted.
 */
#include "tools/sound/SoundFolder.h"

#include "tools/sound/Files.h"
#include "tools/sound/Process.h"

#include <cmath>
#include <fstream>

namespace tools {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSound = ".opus";
constexpr const char* kInfo = ".info";
constexpr const char* kUnfinished = ".part";
constexpr std::size_t kKilobitsPerChannel = 40;
constexpr float kFullScale = 32767;

// Signed 16-bit samples, low byte first, which is what opusenc takes as raw input.
std::string toPcm(const Audio& audio) {
    std::string bytes;
    bytes.reserve(audio.samples.size() * 2);
    for (float sample : audio.samples) {
        const long value = std::lrint(sample * kFullScale);
        // A sample of -1 becomes -32767, which is 0x8001 and is written as 01 80.
        bytes += static_cast<char>(value & 0xff);
        bytes += static_cast<char>((value >> 8) & 0xff);
    }
    return bytes;
}

void encode(const Audio& audio, const fs::path& file) {
    // Each call has its own folder, so parallel calls do not overwrite one another's sound.pcm.
    const ScratchFolder scratch;
    writeFile(scratch / "sound.pcm", toPcm(audio));
    // A fixed serial number makes the same sound give the same bytes.
    runProgram({"opusenc", "--quiet", "--serial", "1", "--padding", "0", "--comp", "5", "--bitrate",
                std::to_string(kKilobitsPerChannel * audio.channels), "--raw", "--raw-rate",
                std::to_string(kSampleRate), "--raw-chan", std::to_string(audio.channels), scratch / "sound.pcm",
                file});
}

} // namespace

SoundFolder::SoundFolder(fs::path path) : path_(std::move(path)) {
    fs::create_directories(path_);
}

bool SoundFolder::holds(const std::string& name, const std::string& stamp) const {
    std::ifstream info(path_ / (name + kInfo));
    std::string length, mouth, found;
    // A missing or short info file fails at a getline, so the sound counts as not held.
    return std::getline(info, length) && std::getline(info, mouth) && std::getline(info, found) && found == stamp &&
           fs::exists(path_ / (name + kSound));
}

void SoundFolder::store(const std::string& name, const Audio& audio, const std::string& mouth,
                        const std::string& stamp) const {
    const fs::path unfinished = path_ / (name + kUnfinished);
    const fs::path info = path_ / (name + kInfo);
    // If the encoder fails, this throws while the old sound and its info are still untouched.
    encode(audio, unfinished);
    // Must go before the new sound arrives. A run stopped between the two renames then leaves a
    // sound without info, which holds() rejects.
    fs::remove(info);
    fs::rename(unfinished, path_ / (name + kSound));
    writeFile(unfinished, std::to_string(audio.lengthMs()) + '\n' + mouth + '\n' + stamp + '\n');
    fs::rename(unfinished, info);
}

void SoundFolder::keepOnly(const std::set<std::string>& names) const {
    for (const fs::directory_entry& entry : fs::directory_iterator(path_)) {
        const std::string kind = entry.path().extension();
        // Unfinished files go whatever their name, so this must not run while a store is under
        // way.
        if (kind == kUnfinished || ((kind == kSound || kind == kInfo) && !names.contains(entry.path().stem())))
            fs::remove(entry.path());
    }
}

} // namespace tools
