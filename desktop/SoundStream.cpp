/*
 * Decodes Opus files piece by piece through opusfile, and hands names ending in .mp4 to the film's
 * decoder.
 */
#include "desktop/SoundStream.h"

#include "desktop/FilmSound.h"

#include <opusfile.h>

#include <algorithm>

namespace desktop {
namespace {

class OpusStream : public SoundStream {
public:
    explicit OpusStream(OggOpusFile* file) : file_(file, op_free) {}

    std::size_t read(std::span<float> samples) override {
        // Room is given in single floats but the result counts frames, so 960 frames make 1920
        // samples; errors are negative and become 0 before the unsigned cast.
        const int frames = op_read_float_stereo(file_.get(), samples.data(), static_cast<int>(samples.size()));
        return static_cast<std::size_t>(std::max(frames, 0)) * kSoundChannels;
    }

    bool seek(double ms) override {
        // Positions count frames at 48 kHz: 250 ms is frame 12000.
        return op_pcm_seek(file_.get(), static_cast<ogg_int64_t>(ms * kSampleRate / 1000)) == 0;
    }

private:
    std::unique_ptr<OggOpusFile, void (*)(OggOpusFile*)> file_;
};

} // namespace

std::unique_ptr<SoundStream> openSound(const std::string& file) {
    if (file.ends_with(".mp4"))
        return openFilmSound(file);
    OggOpusFile* opus = op_open_file(file.c_str(), nullptr);
    return opus != nullptr ? std::make_unique<OpusStream>(opus) : nullptr;
}

} // namespace desktop
