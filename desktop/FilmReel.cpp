#include "desktop/FilmReel.h"

extern "C" {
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

} // namespace

bool FilmReel::Still::is(std::size_t wanted, stage::PixelSize size) const {
    return number == wanted && view().size == size;
}

stage::FilmPicture FilmReel::Still::view() const {
    if (image.isNull())
        return {};
    return {image.constBits(),
            static_cast<int>(image.bytesPerLine()),
            {image.width() - kRowPadding, image.height()},
            number};
}

FilmReel::FilmReel(const std::string& file, const Progress& progress)
    : track_(MediaTrack::open(file, AVMEDIA_TYPE_VIDEO)), scaler_(nullptr, sws_freeContext) {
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
        if (bytes > kMostBytes || std::cmp_greater(count(), promised) ||
            !progress(static_cast<double>(count()) / static_cast<double>(promised)))
            return false;
    }
    std::ranges::sort(times_);
    return promised > 0 && std::cmp_equal(count(), promised);
}

std::size_t FilmReel::numberAt(double ms) const {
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
    if (!decoded() || frame_->pts > time || key > nextPacket_) {
        avcodec_flush_buffers(track_->decoder());
        av_frame_unref(frame_.get());
        nextPacket_ = key;
    }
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
    scaler_.reset(sws_getCachedContext(scaler_.release(), frame_->width, frame_->height,
                                       static_cast<AVPixelFormat>(frame_->format), size.width, size.height,
                                       AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr));
    const QSize wanted(size.width + kRowPadding, size.height);
    const auto unheld = [](const QImage& canvas) { return canvas.isNull() || canvas.isDetached(); };
    auto canvas =
        std::ranges::find_if(canvases_, [&](const QImage& one) { return unheld(one) && one.size() == wanted; });
    if (canvas == canvases_.end()) {
        canvas = std::ranges::find_if(canvases_, unheld);
        if (canvas == canvases_.end())
            canvas = canvases_.begin();
        *canvas = QImage(wanted, QImage::Format_RGB32);
    }
    QImage& image = *canvas;
    if (!scaler_ || image.isNull())
        return {.number = number};
    const std::array<std::uint8_t*, 4> planes{image.bits()};
    const std::array<int, 4> strides{static_cast<int>(image.bytesPerLine())};
    sws_scale(scaler_.get(), frame_->data, frame_->linesize, 0, frame_->height, planes.data(), strides.data());
    return {image, number};
}

} // namespace desktop
