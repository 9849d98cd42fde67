#include "tools/film/PictureEncoder.h"

#include "stage/Stage.h"

extern "C" {
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <array>

namespace tools {
namespace {

void require(bool success, const std::string& what) {
    if (!success)
        throw std::runtime_error("FFmpeg cannot " + what);
}

} // namespace

PictureEncoder::PictureEncoder(QSize size, const std::string& settings)
    : converter_(sws_getContext(size.width(), size.height(), AV_PIX_FMT_RGB32, size.width(), size.height(),
                                AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr),
                 sws_freeContext) {
    av_log_set_level(AV_LOG_ERROR);
    const AVCodec* x264 = avcodec_find_encoder_by_name("libx264");
    require(x264 != nullptr && converter_, "make H.264 films");
    codec_.reset(avcodec_alloc_context3(x264));
    frame_->width = codec_->width = size.width();
    frame_->height = codec_->height = size.height();
    frame_->format = codec_->pix_fmt = AV_PIX_FMT_YUV420P;
    frame_->pts = 0;
    codec_->time_base = {1, stage::kUsualFrameRate};
    codec_->colorspace = AVCOL_SPC_SMPTE170M; // as the converter makes it
    codec_->thread_count = 1;                 // films are made side by side
    av_opt_set(codec_->priv_data, "preset", "veryfast", 0);
    av_opt_set(codec_->priv_data, "x264-params", settings.c_str(), 0);
    require(avcodec_open2(codec_.get(), x264, nullptr) == 0 && av_frame_get_buffer(frame_.get(), 0) == 0,
            "start its encoder");
}

void PictureEncoder::add(const QImage& picture) {
    require(av_frame_make_writable(frame_.get()) == 0, "take a picture");
    const std::array<const std::uint8_t*, 4> planes{picture.constBits()};
    const std::array<int, 4> strides{static_cast<int>(picture.bytesPerLine())};
    sws_scale(converter_.get(), planes.data(), strides.data(), 0, picture.height(), frame_->data, frame_->linesize);
    encode(frame_.get());
    ++frame_->pts;
}

std::string PictureEncoder::finish() {
    encode(nullptr);
    return std::move(stream_);
}

void PictureEncoder::encode(const AVFrame* frame) {
    require(avcodec_send_frame(codec_.get(), frame) == 0, "encode a picture");
    const desktop::AvPacket packet(av_packet_alloc());
    while (avcodec_receive_packet(codec_.get(), packet.get()) == 0)
        stream_.append(packet->data, packet->data + packet->size);
}

} // namespace tools
