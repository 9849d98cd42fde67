/*
 * Turns the ABC scores in the sounds folder into stored sounds, and passes over those whose stamp
 * the output folder already holds. A score goes through abc2midi to MIDI and through fluidsynth to
 * raw samples, which are looped or trimmed, set to their loudness and stored under the stamp.
 * Scores are worked on in parallel: they share the output folder, but each has a scratch folder of
 * its own.
 */
#include "tools/sound/Tunes.h"

#include "tools/sound/Files.h"
#include "tools/sound/Loudness.h"
#include "tools/sound/MidiLength.h"
#include "tools/sound/Parallel.h"
#include "tools/sound/Process.h"
#include "tools/sound/SoundFolder.h"
#include "tools/sound/Stamp.h"

#include <cmath>
#include <iostream>
#include <sstream>
#include <stdexcept>

namespace tools {
namespace fs = std::filesystem;
namespace {

// Part of every stamp: change it whenever the code makes a tune sound different.
constexpr std::string_view kRecipe = "tune 1";
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr std::size_t kStereo = 2;
constexpr double kTrimRangeDb = 34;

struct Score {
    fs::path file;
    std::string name, stamp;
    bool loops = false;
    std::size_t leadInMs = 0;

    bool isMusic() const { return name.starts_with("music-"); }
};

// abc2midi succeeds whatever it meets, and says "Error in line-char 7-12 : reason". Its warnings count as errors
// too, because a bar of the wrong length puts the instruments out of step.
void compile(const fs::path& score, const fs::path& midi) {
    constexpr std::string_view kPlace = " in line-char ";
    const ProcessResult result = tryProgram({"abc2midi", fs::absolute(score), "-o", midi});
    std::istringstream output(result.output);
    for (std::string message; std::getline(output, message);) {
        const std::size_t place = message.find(kPlace);
        if (place == std::string::npos)
            continue;
        // From "Error in line-char 7-12 : reason" the fields are "7", "12 " and " reason", so the
        // exception reads "file:7: reason", its last space being the message's own.
        std::istringstream fields(message.substr(place + kPlace.size()));
        std::string line, column, reason;
        std::getline(fields, line, '-');
        std::getline(fields, column, ':');
        std::getline(fields, reason);
        throw std::runtime_error(score.string().append(":").append(line).append(":").append(reason));
    }
    if (result.status != 0 || !fs::exists(midi))
        throw std::runtime_error(score.string() + ":1: abc2midi made no tune: " + result.output);
}

// For an effect that its game plays from an offset.
std::size_t leadInOf(const std::string& text) {
    // The newline ties the note to the start of a line. "N:lead-in 120" gives 120, and a note
    // without digits gives 0.
    constexpr std::string_view kNote = "\nN:lead-in ";
    const std::size_t note = text.find(kNote);
    return note == std::string::npos ? 0 : std::strtoul(text.c_str() + note + kNote.size(), nullptr, 10);
}

// Effects are played dry, so that they end as soon as their notes do.
Audio perform(const fs::path& midi, bool reverb, const fs::path& raw) {
    if (!fs::exists(kSoundFont))
        throw std::runtime_error(std::string(kSoundFont) + " is missing: install timgm6mb-soundfont");
    runProgram({"fluidsynth", "-niq", "--chorus=0", reverb ? "--reverb=1" : "--reverb=0", "--gain=0.5",
                "--sample-rate=" + std::to_string(kSampleRate), "--audio-file-type=raw", "--audio-file-format=float",
                "--fast-render=" + raw.string(), kSoundFont, midi});
    // Raw samples have no header, so the channel count has to be passed in.
    return readRaw(raw, kStereo);
}

void makeTune(const Score& score, const SoundFolder& folder) {
    const ScratchFolder scratch;
    const fs::path midi = scratch / "tune.mid";
    compile(score.file, midi);
    // compile stays outside, because its errors already begin with the score's path and would get
    // it twice.
    try {
        Audio audio = perform(midi, score.isMusic(), scratch / "tune.raw");
        // A loop's length is counted in whole bars of the MIDI file and rounded to a frame.
        // Trimming by level would cut it to some other length.
        if (score.loops)
            foldIntoLoop(audio, std::lround(wholeBarsSeconds(readFile(midi)) * kSampleRate));
        else
            trimSilence(audio, kTrimRangeDb);
        setLoudness(audio, score.isMusic() ? kMusicDb : kEffectDb);
        // Comes after the trim, so that the lead-in is stored in full. Each frame has one sample
        // per channel: 100 frames of stereo take 200 zeros.
        audio.samples.insert(audio.samples.begin(), framesIn(score.leadInMs) * audio.channels, 0);
        folder.store(score.name, audio, "", score.stamp);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(score.file.string() + ": " + error.what());
    }
}

} // namespace

void makeTunes(const fs::path& content, const fs::path& out) {
    const SoundFolder folder(out);
    std::set<std::string> names;
    std::vector<Score> scores;
    for (const fs::path& file : fs::directory_iterator(content / "sounds")) {
        if (file.extension() != ".abc")
            continue;
        const std::string name = file.stem();
        const std::string text = readFile(file);
        // The name counts because the music- prefix decides reverb and loudness. The loop and
        // lead-in notes are covered by the text.
        const std::string stamp = stampOf({kRecipe, name, text});
        names.insert(name);
        if (!folder.holds(name, stamp))
            scores.push_back({file, name, stamp, text.find("\nN:loop") != std::string::npos, leadInOf(text)});
    }
    // Gets the names of up-to-date scores too, and runs before the early return, so that a deleted
    // score is dealt with even when there is nothing to make.
    folder.keepOnly(names);
    if (scores.empty())
        return;

    std::cout << "Making " << scores.size() << " of " << names.size() << " tunes" << std::endl;
    runInParallel(scores.size(), [&](std::size_t index) { makeTune(scores[index], folder); });
}

} // namespace tools
