/*
 * Walks through every chunk of a MIDI file to find the tick of the last note, then rounds that up
 * to whole bars and turns it into seconds. Reader hands out the bytes in order; readTrack steps
 * from event to event and leaves meta events to readMeta. One Timing is shared by all the tracks,
 * while ticks start again from 0 in each.
 */
#include "tools/sound/MidiLength.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tools {
namespace {

constexpr unsigned kStatusBit = 0x80;
constexpr unsigned kNoteOn = 0x90;
constexpr unsigned kProgramChange = 0xc0;
constexpr unsigned kChannelPressure = 0xd0;
constexpr unsigned kSystemExclusive = 0xf0;
constexpr unsigned kMeta = 0xff;
constexpr unsigned kMetaTempo = 0x51;
constexpr unsigned kMetaMeter = 0x58;
constexpr unsigned kNoteOff = 0x80;
// A note may be let go a few ticks past the bar line.
constexpr double kBarTolerance = 0.05;

// Views bytes it does not own, which must outlive it. Reads go through take, so running past the
// end throws.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool done() const { return bytes_.empty(); }
    bool atStatus() const { return !done() && (bytes_.front() & kStatusBit) != 0; }

    std::string_view take(std::size_t count) {
        if (count > bytes_.size())
            throw std::runtime_error("the MIDI file is cut short");
        const std::string_view taken = bytes_.substr(0, count);
        bytes_.remove_prefix(count);
        return taken;
    }

    unsigned number(std::size_t size) {
        unsigned value = 0;
        // The high byte comes first: 01 E0 is 480.
        for (unsigned char byte : take(size))
            value = value << 8 | byte;
        return value;
    }

    unsigned variableNumber() {
        unsigned value = 0;
        // Seven bits a byte, with the top bit set while more follow: 83 60 is 3 * 128 + 96 = 480.
        // Starting `byte` at kStatusBit gets the loop going.
        for (unsigned byte = kStatusBit; (byte & kStatusBit) != 0; value = value << 7 | (byte & ~kStatusBit))
            byte = number(1);
        return value;
    }

    Reader chunk() {
        take(4); // its kind
        return Reader(take(number(4)));
    }

private:
    std::string_view bytes_;
};

struct Timing {
    double secondsPerQuarter = 0.5;
    double quartersPerBar = 4;
    unsigned lastNoteTick = 0;
};

void readMeta(Reader& track, unsigned tick, Timing& timing) {
    const unsigned kind = track.number(1);
    // Takes the whole event even if its kind is ignored, so the track stands at the next one.
    Reader data(track.take(track.variableNumber()));
    if ((kind == kMetaTempo || kind == kMetaMeter) && tick > 0)
        throw std::runtime_error("a loop keeps one tempo and one meter");
    if (kind == kMetaTempo)
        timing.secondsPerQuarter = data.number(3) / 1e6;
    if (kind == kMetaMeter) {
        const unsigned beats = data.number(1);
        // The meter's lower number is stored as a power of two: 6 and 3 mean 6/8, which is 4 * 6 /
        // 8 = 3 quarters.
        timing.quartersPerBar = 4 * beats / std::exp2(data.number(1));
    }
}

void readTrack(Reader track, Timing& timing) {
    unsigned tick = 0;
    unsigned status = 0;
    while (!track.done()) {
        tick += track.variableNumber();
        // Without a new status byte the previous one still holds, as MIDI's running status allows.
        if (track.atStatus())
            status = track.number(1);
        const unsigned kind = status & 0xf0;
        // Must be tested first, as 0xff & 0xf0 equals kSystemExclusive too.
        if (status == kMeta)
            readMeta(track, tick, timing);
        else if (kind == kSystemExclusive)
            track.take(track.variableNumber());
        else
            track.take(kind == kProgramChange || kind == kChannelPressure ? 1 : 2);
        if (kind == kNoteOn || kind == kNoteOff)
            timing.lastNoteTick = std::max(timing.lastNoteTick, tick);
    }
}

} // namespace

double wholeBarsSeconds(std::string_view midi) {
    Reader file(midi);
    Reader header = file.chunk();
    header.take(4); // the format and the number of tracks
    const double ticksPerQuarter = header.number(2);

    Timing timing;
    while (!file.done())
        readTrack(file.chunk(), timing);
    // With 480 ticks to a quarter in 4/4, tick 7700 is 4.01 bars and counts as 4, while tick 7800
    // is 4.06 and counts as 5.
    const double bars = std::ceil(timing.lastNoteTick / ticksPerQuarter / timing.quartersPerBar - kBarTolerance);
    if (bars < 1)
        throw std::runtime_error("there are no notes");
    return bars * timing.quartersPerBar * timing.secondsPerQuarter;
}

} // namespace tools
