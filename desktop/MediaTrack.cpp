#include "desktop/MediaTrack.h"

namespace desktop {
namespace {

constexpr std::int64_t kMostPixels = 4096 * 2304;
// A few pictures are decoded at once, each on a thread of the decoder's own, which also readies the next ones.
constexpr int kDecoderThreads = 4;

} // namespace

std::optional<MediaTrack> MediaTrack::open(const std::string& file, AVMediaType type) {
    av_log_set_level(AV_LOG_QUIET);
    // The format is named, since some that FFmpeg would guess are lists of other files and addresses to fetch.
    AVFormatContext* opened = nullptr;
    if (avformat_open_input(&opened, ("file:" + file).c_str(), av_find_input_format("mp4"), nullptr) != 0)
        return std::nullopt;
    MediaTrack track;
    track.file_.reset(opened);

    for (unsigned index = 0; index < opened->nb_streams; ++index) {
        AVStream* stream = opened->streams[index];
        if (track.stream_ == nullptr && stream->codecpar->codec_type == type)
            track.stream_ = stream;
        else
            stream->discard = AVDISCARD_ALL;
    }
    const AVCodec* codec = track.stream_ != nullptr ? avcodec_find_decoder(track.stream_->codecpar->codec_id) : nullptr;
    if (codec == nullptr)
        return std::nullopt;
    track.decoder_.reset(avcodec_alloc_context3(codec));
    if (!track.decoder_ || avcodec_parameters_to_context(track.decoder(), track.stream_->codecpar) < 0)
        return std::nullopt;
    track.decoder_->max_pixels = kMostPixels;
    track.decoder_->pkt_timebase = track.stream_->time_base;
    track.decoder_->thread_count = kDecoderThreads;
    if (avcodec_open2(track.decoder(), codec, nullptr) != 0)
        return std::nullopt;
    return track;
}

AvPacket MediaTrack::nextPacket() {
    AvPacket packet(av_packet_alloc());
    while (av_read_frame(file_.get(), packet.get()) == 0 && (packet->flags & AV_PKT_FLAG_CORRUPT) == 0) {
        if (packet->stream_index == stream_->index)
            return packet;
        av_packet_unref(packet.get());
    }
    return nullptr;
}

bool MediaTrack::seek(double ms) {
    avcodec_flush_buffers(decoder());
    return av_seek_frame(file_.get(), stream_->index, static_cast<std::int64_t>(ms / msOf(1)), AVSEEK_FLAG_BACKWARD) >=
           0;
}

double MediaTrack::msOf(std::int64_t timestamp) const {
    return static_cast<double>(timestamp) * av_q2d(stream_->time_base) * 1000;
}

} // namespace desktop
