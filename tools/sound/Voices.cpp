/*
 * Brings a folder of spoken lines up to date. Each line is planned first, which settles whether a
 * recording or a synthesized utterance supplies its sound and gives it a stamp. Lines whose stamp
 * the folder lacks are dealt into batches that run in parallel, and every sound, whatever its
 * source, passes through finish to be trimmed, fitted to its limit, levelled and stored with its
 * mouth track.
 */
#include "tools/sound/Voices.h"

#include "tools/sound/Files.h"
#include "tools/sound/Loudness.h"
#include "tools/sound/MouthTrack.h"
#include "tools/sound/Parallel.h"
#include "tools/sound/PlainText.h"
#include "tools/sound/Process.h"
#include "tools/sound/SoundFolder.h"
#include "tools/sound/Stamp.h"
#include "tools/sound/Synthesis.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <stdexcept>

namespace tools {
namespace fs = std::filesystem;
namespace {

// Part of every stamp: change it whenever the code makes a line sound different.
constexpr std::string_view kRecipe = "speech 2";
constexpr double kTrimRangeDb = 42;
constexpr double kFastest = 1.1;
// A change of tempo lands a few milliseconds from where it aims.
constexpr int kLimitMarginMs = 10;
constexpr std::size_t kLargestBatch = 48;
constexpr std::string_view kRecordingKinds[] = {".wav", ".flac", ".ogg", ".opus", ".mp3"};

using Recordings = std::map<std::string, fs::path>;

// Points into the caller's list of lines, which must stay unchanged until all batches are done.
struct Job {
    const LineOrder* order = nullptr;
    Utterance utterance;
    fs::path recording; // if there is one, it is used instead of the utterance
    std::string stamp;
};

std::runtime_error lineError(const LineOrder& line, const std::string& reason) {
    return std::runtime_error("line " + line.name + " (\"" + line.text + "\"): " + reason);
}

Recordings findRecordings(const fs::path& folder) {
    Recordings recordings;
    if (!fs::is_directory(folder))
        return recordings;
    for (const fs::path& file : fs::directory_iterator(folder))
        if (std::ranges::count(kRecordingKinds, file.extension().string()) > 0 &&
            !recordings.emplace(file.stem(), file).second)
            throw std::runtime_error(file.string() + ": there is another recording of the same line");
    return recordings;
}

// The voice must exist even for a line that has a recording.
Job plan(const LineOrder& line, const VoiceBook& book, const Recordings& recordings) {
    const auto entry = book.voices.find(line.voice);
    if (entry == book.voices.end())
        throw lineError(line, "voices.yaml has no voice \"" + line.voice + "\"");
    const std::string limit = std::to_string(line.limitMs);
    // A recording is stamped by its contents and the limit, not by the line's text or voice, so
    // editing those does not remake it.
    if (const auto found = recordings.find(line.name); found != recordings.end())
        return {&line, {}, found->second, stampOf({kRecipe, limit, readFile(found->second)})};

    const Voice& voice = entry->second;
    const std::string text = book.lexicon.respell(plainText(line.text));
    // Bytes of UTF-8 text can be negative as plain char, which std::isalnum does not accept; hence
    // unsigned char.
    if (std::ranges::none_of(text, [](unsigned char letter) { return std::isalnum(letter); }))
        throw lineError(line, "there is no word to say");
    // Uses the respelled text, so a change to the lexicon remakes only the lines whose spelling it
    // alters.
    const std::string stamp = stampOf({kRecipe, limit, text, std::to_string(static_cast<int>(voice.engine)),
                                       std::to_string(voice.cents), std::to_string(voice.pace)});
    return {&line, {voice, text}, {}, stamp};
}

Audio decode(const fs::path& recording) {
    const ScratchFolder scratch;
    // Mono 32-bit floats at kSampleRate, without a header, to suit the readRaw call below.
    runProgram({"ffmpeg", "-v", "error", "-i", fs::absolute(recording), "-ac", "1", "-ar", std::to_string(kSampleRate),
                "-f", "f32le", scratch / "recording.raw"});
    return readRaw(scratch / "recording.raw", 1);
}

void finish(const Job& job, Audio speech, const SoundFolder& folder) {
    const LineOrder& line = *job.order;
    try {
        // Trimmed before it is measured, so that silence at the ends does not count towards the
        // limit.
        trimSilence(speech, kTrimRangeDb);
        if (line.limitMs > 0 && speech.lengthMs() > line.limitMs) {
            // With a limit of 5000 ms, 5200 ms of speech needs 5210 / 5000 = 1.042 and ends near
            // 4990 ms. Speech of 6000 ms would need 1.202, gets 1.1 and stays over the limit at
            // about 5455 ms.
            const double needed = static_cast<double>(speech.lengthMs() + kLimitMarginMs) / line.limitMs;
            speech = speedUp(speech, std::min(needed, kFastest));
        }
        setLoudness(speech, kSpeechDb);
        // The mouth track is taken from the finished speech, since a change of tempo shifts its
        // timing.
        folder.store(line.name, speech, mouthTrack(speech), job.stamp);
    } catch (const std::runtime_error& error) {
        throw lineError(line, error.what());
    }
}

void makeBatch(const std::vector<Job>& jobs, const SoundFolder& folder) {
    std::vector<Utterance> utterances;
    for (const Job& job : jobs)
        if (job.recording.empty())
            utterances.push_back(job.utterance);
    std::vector<Audio> sounds = synthesize(utterances);
    // Sounds exist only for jobs without a recording, in job order, so the iterator moves on for
    // those alone. If the second of three jobs has a recording, the first and third take sounds 0
    // and 1.
    auto next = sounds.begin();
    for (const Job& job : jobs)
        finish(job, job.recording.empty() ? std::move(*next++) : decode(job.recording), folder);
}

// Dealt like cards, so that batches take about the same time.
std::vector<std::vector<Job>> deal(const std::vector<Job>& jobs) {
    // Enough rounds of one batch per core to keep every batch within kLargestBatch. On 4 cores,
    // 191 jobs make 4 batches of at most 48, and 200 jobs make 8 batches of 25. Fewer jobs than
    // cores get a batch each.
    const std::size_t rounds = 1 + jobs.size() / (kLargestBatch * coreCount());
    std::vector<std::vector<Job>> batches(std::min(jobs.size(), rounds * coreCount()));
    for (std::size_t i = 0; i < jobs.size(); ++i)
        batches[i % batches.size()].push_back(jobs[i]);
    return batches;
}

} // namespace

void makeVoices(const std::vector<LineOrder>& lines, const fs::path& content, const fs::path& out) {
    const VoiceBook book = readVoiceBook(content / "voices.yaml");
    const Recordings recordings = findRecordings(content / "recordings");
    const SoundFolder folder(out);

    std::map<std::string, std::string> stamps;
    std::set<std::string> names;
    std::vector<Job> jobs;
    for (const LineOrder& line : lines) {
        Job job = plan(line, book, recordings);
        // emplace leaves an earlier entry in place and returns it, so this compares with the first
        // line of that name. The same name with the same stamp is a harmless repeat.
        if (stamps.emplace(line.name, job.stamp).first->second != job.stamp)
            throw lineError(line, "a different line has the same name");
        // The insert comes first so that the name is recorded even if the sound is up to date; a
        // repeated line fails it and is made only once.
        if (names.insert(line.name).second && !folder.holds(line.name, job.stamp))
            jobs.push_back(std::move(job));
    }
    folder.keepOnly(names);
    if (jobs.empty())
        return;

    std::cout << "Making " << jobs.size() << " of " << names.size() << " spoken lines" << std::endl;
    const auto batches = deal(jobs);
    runInParallel(batches.size(), [&](std::size_t index) { makeBatch(batches[index], folder); });
}

} // namespace tools
