#include "desktop/FilmSound.h"

#include "desktop/MediaTrack.h"

extern "C" {
#include <libswresample/swresample.h>
}

#include <algorithm>

namespace desktop {
namespace {

// A decoder needs some sound before the moment sought, or it starts with a click.
constexpr double kRunUpMs = 80;

class FilmSound : public SoundStream {
public:
    explicit FilmSound(MediaTrack track) : track_(std::move(track)) {}

    std::size_t read(std::span<float> samples) override {
        while (waiting_.empty()) {
            if (!decodeMore())
                return 0;
        }
        const std::size_t count = std::min(samples.size(), waiting_.size());
        std::ranges::copy(waiting_.first(count), samples.begin());
        waiting_ = waiting_.subspan(count);
        return count;
    }

    bool seek(double ms) override {
        waiting_ = {};
        startMs_ = ms;
        return track_.seek(std::max(0.0, ms - kRunUpMs));
    }

private:
    bool decodeMore() {
        while (avcodec_receive_frame(track_.decoder(), decoded_.get()) != 0) {
            const AvPacket packet = track_.nextPacket();
            if (!packet || avcodec_send_packet(track_.decoder(), packet.get()) != 0)
                return false;
        }
        av_frame_unref(converted_.get());
        av_channel_layout_default(&converted_->ch_layout, kSoundChannels);
        converted_->format = AV_SAMPLE_FMT_FLT;
        converted_->sample_rate = kSampleRate;
        if (swr_convert_frame(converter_.get(), converted_.get(), decoded_.get()) != 0)
            return false;

        const double early = (startMs_ - track_.msOf(decoded_->pts)) * kSampleRate / 1000;
        const auto skipped = static_cast<std::size_t>(std::clamp<double>(early, 0, converted_->nb_samples));
        waiting_ = std::span(reinterpret_cast<const float*>(converted_->data[0]),
                             static_cast<std::size_t>(converted_->nb_samples) * kSoundChannels)
                       .subspan(skipped * kSoundChannels);
        return true;
    }

    MediaTrack track_;
    AvPointer<SwrContext, swr_free> converter_{swr_alloc()};
    AvFrame decoded_{av_frame_alloc()};
    AvFrame converted_{av_frame_alloc()};
    std::span<const float> waiting_; // of the converted frame
    double startMs_ = 0;
};

} // namespace

std::unique_ptr<SoundStream> openFilmSound(const std::string& file) {
    auto track = MediaTrack::open(file, AVMEDIA_TYPE_AUDIO);
    return track ? std::make_unique<FilmSound>(std::move(*track)) : nullptr;
}

} // namespace desktop
