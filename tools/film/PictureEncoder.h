// Packs pictures into a bare H.264 stream, 24 to the second.
#pragma once

#include "desktop/MediaTrack.h"

#include <QImage>

struct SwsContext;

namespace tools {

// Whatever fails throws std::runtime_error.
class PictureEncoder {
public:
    // The settings are x264's own, as "crf=24:keyint=48".
    PictureEncoder(QSize size, const std::string& settings);

    void add(const QImage& picture);
    // The whole stream.
    std::string finish();

private:
    void encode(const AVFrame* frame);

    desktop::AvCodec codec_;
    desktop::AvFrame frame_{av_frame_alloc()};
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> converter_;
    std::string stream_;
};

} // namespace tools
