// A sound file that is decoded bit by bit as it is heard, so that starting one takes no time and little memory.
#pragma once

#include <memory>
#include <span>
#include <string>

namespace desktop {

inline constexpr int kSampleRate = 48'000;
inline constexpr int kSoundChannels = 2;

class SoundStream {
public:
    virtual ~SoundStream() = default;
    // Fills the front of the buffer with interleaved samples and returns how many; 0 at the end.
    virtual std::size_t read(std::span<float> samples) = 0;
    virtual bool seek(double ms) = 0;
};

// An Opus file, or the sound of a film. Nothing when the file is missing or corrupt.
std::unique_ptr<SoundStream> openSound(const std::string& file);

} // namespace desktop
