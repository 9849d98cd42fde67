// The pictures of a video file. They are loaded as they are packed, and decoded one by one on the caller's thread.
#pragma once

#include "desktop/MediaTrack.h"
#include "stage/Film.h"

#include <QImage>

#include <array>
#include <functional>
#include <tuple>
#include <vector>

struct SwsContext;

namespace desktop {

class FilmReel {
public:
    struct Still {
        QImage image{}; // null when the picture cannot be decoded
        std::size_t number = 0;

        bool is(std::size_t wanted, stage::PixelSize size) const;
        stage::FilmPicture view() const;
    };

    // Told the share that is loaded; answers whether to go on.
    using Progress = std::function<bool(double share)>;

    // A file that is missing, cut off or corrupt gives a reel of no length.
    FilmReel(const std::string& file, const Progress& progress);

    // These three may be asked on one thread while another decodes.
    double lengthMs() const { return lengthMs_; }
    std::size_t count() const { return times_.size(); }
    std::size_t numberAt(double ms) const;

    // Quickest for the picture after the last one.
    Still decode(std::size_t number, stage::PixelSize size);

private:
    bool load(const Progress& progress);
    bool windTo(std::int64_t time);

    std::optional<MediaTrack> track_;
    std::vector<AvPacket> packets_;   // in the order of decoding
    std::vector<std::int64_t> times_; // in the order of showing
    double lengthMs_ = 0;
    std::size_t nextPacket_ = 0;
    AvFrame frame_{av_frame_alloc()};
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> scaler_;
    std::tuple<int, int, int> scaledFrom_{}; // the width, height and format of the decoded pictures
    stage::PixelSize scaledTo_{};
    // Pictures are drawn into whichever of these nobody holds any more, so that a film at play asks for no memory.
    std::array<QImage, 3> canvases_;
};

} // namespace desktop
