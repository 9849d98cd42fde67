/*
 * Loads all packets of a video into memory, then decodes single pictures from them on request. A
 * moment is turned into a picture's number through the sorted times, the decoder is wound to that
 * picture's time, and the result is scaled into one of three reused canvases. The decoder's
 * position, the last decoded frame and the scaler carry over between calls, so decoding must not
 * run on two threads at once.
 */
#include "desktop/FilmReel.h"

extern "C" {
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <utility>

namespace desktop {
namespace {

constexpr std::int64_t kMostBytes = std::int64_t{256} << 20;
// A moment that rounding has put just before a picture still shows that picture.
constexpr double kRoundingMs = 1;
// The scaler writes whole vectors, so each row needs room beyond its end.
constexpr int kRowPadding = 16;
// The scaler shares each picture out among a few threads of its own.
constexpr int kScalerThreads = 4;

} // namespace

bool FilmReel::Still::is(std::size_t wanted, stage::PixelSize size) const {
    return number == wanted && view().size == size;
}

stage::FilmPicture FilmReel::Still::view() const {
    if (image.isNull())
        return {};
    // The pixels belong to the image, so the Still must outlive their use. The padding is hidden:
    // a canvas 1936 wide shows as 1920.
    return {image.constBits(),
            static_cast<int>(image.bytesPerLine()),
            {image.width() - kRowPadding, image.height()},
            number};
}

FilmReel::FilmReel(const std::string& file, const Progress& progress)
    : track_(MediaTrack::open(file, AVMEDIA_TYPE_VIDEO)), scaler_(nullptr, sws_freeContext) {
    // The order matters: loading succeeds only with at least one picture, so there is a first time
    // to wind to. Decoding that picture at once turns away a file whose packets cannot be decoded.
    if (track_ && load(progress) && windTo(times_.front())) {
        lengthMs_ = std::max(0.0, track_->msOf(track_->stream().duration));
    } else {
        packets_.clear();
        times_.clear();
    }
}

bool FilmReel::load(const Progress& progress) {
    const std::int64_t promised = track_->stream().nb_frames;
    std::int64_t bytes = 0;
    while (AvPacket packet = track_->nextPacket()) {
        bytes += packet->size;
        times_.push_back(packet->pts);
        packets_.push_back(std::move(packet));
        // The count is checked before the division: if no pictures are promised, the first packet
        // already ends the loading, and the share never exceeds 1.
        if (bytes > kMostBytes || std::cmp_greater(count(), promised) ||
            !progress(static_cast<double>(count()) / static_cast<double>(promised)))
            return false;
    }
    // Packets stay in decoding order, so an index into the times is not an index into the packets.
    std::ranges::sort(times_);
    return promised > 0 && std::cmp_equal(count(), promised);
}

std::size_t FilmReel::numberAt(double ms) const {
    // With pictures at 0, 40 and 80 ms, 79.5 counts as 80.5 and gives number 2, while 78 gives
    // number 1. A moment before the first picture gives 0.
    const auto later = std::ranges::upper_bound(times_, ms + kRoundingMs, {},
                                                [this](std::int64_t time) { return track_->msOf(time); });
    return later == times_.begin() ? 0 : static_cast<std::size_t>(later - times_.begin()) - 1;
}

// Decodes on from the last picture where it can, and else from the key picture before that time.
bool FilmReel::windTo(std::int64_t time) {
    std::size_t key = 0;
    for (std::size_t index = 0; index < packets_.size(); ++index) {
        if ((packets_[index]->flags & AV_PKT_FLAG_KEY) != 0 && packets_[index]->pts <= time)
            key = index;
    }
    const auto decoded = [this] { return frame_->data[0] != nullptr; };
    // Starts afresh if no picture is held, if the held one is already past the time, or if a key
    // picture lies beyond the next packet. With packet 10 next and the key at 48, the packets
    // between are skipped.
    if (!decoded() || frame_->pts > time || key > nextPacket_) {
        // The flush also lets a decoder that was drained at the end take packets again.
        avcodec_flush_buffers(track_->decoder());
        av_frame_unref(frame_.get());
        nextPacket_ = key;
    }
    // Earlier pictures are decoded and dropped on the way, since later ones may build on them.
    while (!decoded() || frame_->pts < time) {
        const int status = avcodec_receive_frame(track_->decoder(), frame_.get());
        if (status == 0)
            continue;
        // After the last packet, none at all makes the decoder give up what it still holds.
        const AVPacket* packet = nextPacket_ < packets_.size() ? packets_[nextPacket_++].get() : nullptr;
        if (status != AVERROR(EAGAIN) || avcodec_send_packet(track_->decoder(), packet) != 0)
            return false;
    }
    return true;
}

FilmReel::Still FilmReel::decode(std::size_t number, stage::PixelSize size) {
    if (number >= count() || !windTo(times_[number]))
        return {.number = number};
    // A failed setup leaves no scaler, so the next call tries again even with the same sizes.
    if (!scaler_ || scaledFrom_ != std::tuple{frame_->width, frame_->height, frame_->format} || scaledTo_ != size) {
        scaledFrom_ = {frame_->width, frame_->height, frame_->format};
        scaledTo_ = size;
        scaler_.reset(sws_alloc_context());
        for (const auto& [name, value] : {std::pair{"srcw", frame_->width},
                                          {"srch", frame_->height},
                                          {"src_format", frame_->format},
                                          {"dstw", size.width},
                                          {"dsth", size.height},
                                          {"dst_format", int{AV_PIX_FMT_RGB32}},
                                          {"sws_flags", SWS_BILINEAR},
                                          {"threads", kScalerThreads}}) {
            if (scaler_ && av_opt_set_int(scaler_.get(), name, value, 0) < 0)
                scaler_.reset();
        }
        if (scaler_ && sws_init_context(scaler_.get(), nullptr, nullptr) < 0)
            scaler_.reset();
    }
    const QSize wanted(size.width + kRowPadding, size.height);
    // A Still shares its canvas's pixels, so the canvas counts as detached only once no copy of
    // that Still is left.
    const auto unheld = [](const QImage& canvas) { return canvas.isNull() || canvas.isDetached(); };
    auto canvas =
        std::ranges::find_if(canvases_, [&](const QImage& one) { return unheld(one) && one.size() == wanted; });
    if (canvas == canvases_.end()) {
        canvas = std::ranges::find_if(canvases_, unheld);
        // If all three are held, the first is replaced by a new image; its holders keep the old
        // pixels.
        if (canvas == canvases_.end())
            canvas = canvases_.begin();
        *canvas = QImage(wanted, QImage::Format_RGB32);
    }
    QImage& image = *canvas;
    if (!scaler_ || image.isNull())
        return {.number = number};
    // The scaler writes straight into the canvas, which it is lent without being given.
    AvFrame target(av_frame_alloc());
    // The release function does nothing because the canvas owns the memory. Without a buffer here
    // the scaler would allocate one of its own and the canvas would stay unwritten.
    target->buf[0] = av_buffer_create(
        image.bits(), static_cast<std::size_t>(image.sizeInBytes()), [](void*, std::uint8_t*) {}, nullptr, 0);
    target->data[0] = image.bits();
    target->linesize[0] = static_cast<int>(image.bytesPerLine());
    target->width = size.width;
    target->height = size.height;
    target->format = AV_PIX_FMT_RGB32;
    if (target->buf[0] == nullptr || sws_scale_frame(scaler_.get(), target.get(), frame_.get()) < 0)
        return {.number = number};
    // The copy shares the pixels, which marks the canvas as held from here on.
    return {image, number};
}

} // namespace desktop
