// The pictures or the sound of a video file, as FFmpeg reads and decodes them.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <memory>
#include <optional>
#include <string>

namespace desktop {

template <class T, void (*Free)(T**)>
struct AvFree {
    void operator()(T* object) const { Free(&object); }
};
template <class T, void (*Free)(T**)>
using AvPointer = std::unique_ptr<T, AvFree<T, Free>>;

using AvCodec = AvPointer<AVCodecContext, avcodec_free_context>;
using AvFrame = AvPointer<AVFrame, av_frame_free>;
using AvPacket = AvPointer<AVPacket, av_packet_free>;

class MediaTrack {
public:
    // Nothing unless the file is an MP4 with a track of that type that can be decoded.
    static std::optional<MediaTrack> open(const std::string& file, AVMediaType type);

    // None at the end of the file, or where it breaks off.
    AvPacket nextPacket();
    // Makes the next packet one at or before that moment.
    bool seek(double ms);

    AVCodecContext* decoder() const { return decoder_.get(); }
    const AVStream& stream() const { return *stream_; }
    double msOf(std::int64_t timestamp) const;

private:
    AvPointer<AVFormatContext, avformat_close_input> file_;
    AVStream* stream_ = nullptr;
    AvCodec decoder_;
};

} // namespace desktop
