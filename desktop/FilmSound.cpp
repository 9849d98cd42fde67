#include "desktop/FilmSound.h"

#include "desktop/MediaTrack.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <cmath>
#include <vector>

namespace desktop {
namespace {

// A decoder needs some sound before the moment sought, or it starts with a click.
constexpr double kRunUpMs = 80;
constexpr double kLongestPacketMs = 1000;
constexpr double kFramesPerMs = kSampleRate / 1000.0;
// Damage that a decoder does not notice can come out as a bang, far beyond the full scale of 1.
constexpr float kLoudestSample = 1.25F;

class FilmSound : public SoundStream {
public:
    explicit FilmSound(MediaTrack track) : track_(std::move(track)) {}

    std::size_t read(std::span<float> samples) override {
        while (taken_ == waiting_.size()) {
            if (!decodeMore())
                return 0;
        }
        const std::size_t count = std::min(samples.size(), waiting_.size() - taken_);
        std::ranges::copy(std::span(waiting_).subspan(taken_, count), samples.begin());
        taken_ += count;
        return count;
    }

    bool seek(double ms) override {
        taken_ = waiting_.size();
        startMs_ = ms;
        return track_.seek(std::max(0.0, ms - kRunUpMs));
    }

private:
    // False at the end. A damaged packet is silent for as long as it lasts, so that the rest stays with the pictures.
    bool decodeMore() {
        const AvPacket packet = track_.nextPacket();
        if (!packet)
            return false;
        waiting_.clear();
        if (!decode(*packet)) {
            const double frames = std::clamp(track_.msOf(packet->duration), 0.0, kLongestPacketMs) * kFramesPerMs;
            waiting_.assign(static_cast<std::size_t>(std::lround(frames)) * kSoundChannels, 0);
        }
        const double early = std::clamp(startMs_ - track_.msOf(packet->pts), 0.0, kLongestPacketMs) * kFramesPerMs;
        taken_ = std::min(static_cast<std::size_t>(early) * kSoundChannels, waiting_.size());
        return true;
    }

    bool decode(const AVPacket& packet) {
        if (avcodec_send_packet(track_.decoder(), &packet) != 0)
            return false;
        bool whole = true;
        while (avcodec_receive_frame(track_.decoder(), decoded_.get()) == 0)
            whole = whole && convert();
        return whole && std::ranges::all_of(waiting_, [](float sample) { return std::abs(sample) < kLoudestSample; });
    }

    bool convert() {
        av_frame_unref(converted_.get());
        av_channel_layout_default(&converted_->ch_layout, kSoundChannels);
        converted_->format = AV_SAMPLE_FMT_FLT;
        converted_->sample_rate = kSampleRate;
        if (swr_convert_frame(converter_.get(), converted_.get(), decoded_.get()) != 0)
            return false;
        const auto* samples = reinterpret_cast<const float*>(converted_->data[0]);
        waiting_.insert(waiting_.end(), samples, samples + converted_->nb_samples * kSoundChannels);
        return true;
    }

    MediaTrack track_;
    AvPointer<SwrContext, swr_free> converter_{swr_alloc()};
    AvFrame decoded_{av_frame_alloc()};
    AvFrame converted_{av_frame_alloc()};
    std::vector<float> waiting_; // the samples of the last packet
    std::size_t taken_ = 0;
    double startMs_ = 0;
};

} // namespace

std::unique_ptr<SoundStream> openFilmSound(const std::string& file) {
    auto track = MediaTrack::open(file, AVMEDIA_TYPE_AUDIO);
    return track ? std::make_unique<FilmSound>(std::move(*track)) : nullptr;
}

} // namespace desktop
