// The port through which video files are seen. Their sound is an ordinary `Sound`, which the mixer plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace stage {

struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct FilmPicture {
    const std::uint8_t* pixels = nullptr; // a word of 0xFFRRGGBB each; none while there is nothing to show
    int bytesPerRow = 0;
    PixelSize size;
    std::size_t number = 0; // in the film
};

// An open video file. It decodes only what it is asked to show, so a film that nobody paints costs nothing.
class Film {
public:
    virtual ~Film() = default;
    // From 0 to 1.
    virtual double loadedShare() const = 0;
    // 0 until the film is loaded, and for good when it is missing, cut off or corrupt.
    virtual double lengthMs() const = 0;
    // The picture for that moment or, while that is being decoded, the one before. It is valid until the next call.
    virtual FilmPicture pictureAt(double ms, PixelSize size) = 0;
};

class Films {
public:
    virtual ~Films() = default;
    // Gives a film whatever the file holds.
    virtual std::unique_ptr<Film> open(const std::string& file) = 0;
};

} // namespace stage
