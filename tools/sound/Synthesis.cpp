#include "tools/sound/Synthesis.h"

#include "tools/sound/Files.h"
#include "tools/sound/Process.h"

#include <cmath>
#include <iomanip>
#include <sstream>

namespace tools {
namespace fs = std::filesystem;
namespace {

// Left to itself Festival guesses where to pause, and runs short sentences and lists of words together.
constexpr const char* kFestivalOpening = R"(
(voice_cmu_us_slt_arctic_hts)
(Parameter.set 'Phrase_Method 'cart_tree)
(set! phrase_cart_tree
  '((n.name is 0) ((BB))
    ((lisp_token_end_punc in ("." "?" "!")) ((BB))
     ((lisp_token_end_punc in ("0" "" "'")) ((NB)) ((B))))))
(define (say text speed file)
  (set! hts_engine_params (cons (list "-r" speed) cmu_us_slt_arctic_hts::hts_engine_params))
  (utt.save.wave (utt.synth (eval (list 'Utterance 'Text text))) file 'riff))
)";

// Pitch is shifted by playing the sound faster or slower, which unlike a pitch shifter leaves no roughness.
// The engine makes up for that by speaking at the opposite speed.
double playbackSpeed(const Voice& voice) {
    return std::exp2(voice.cents / 1200.0);
}

double engineSpeed(const Voice& voice) {
    return voice.pace / playbackSpeed(voice);
}

// Festival takes the period after a short word for an abbreviation's, and does not pause. It says "!" alike.
std::string withFirmStops(std::string text) {
    for (std::size_t at = text.find(". "); at != std::string::npos; at = text.find(". ", at))
        text[at] = '!';
    return text;
}

void runFlite(const Utterance& utterance, const fs::path& wave) {
    runProgram({"flite", "-voice", "rms", "--setf",
                "duration_stretch=" + std::to_string(1 / engineSpeed(utterance.voice)), "-t", utterance.text, "-o",
                wave});
}

// `command` is sox with its input. The gain leaves room for the effect's overshoot.
Audio soxEffect(Command command, const Command& effect, const fs::path& raw) {
    const std::string rate = std::to_string(kSampleRate);
    command.insert(command.end(), {"-t", "f32", "-c", "1", "-r", rate, raw, "gain", "-6"});
    command.insert(command.end(), effect.begin(), effect.end());
    runProgram(command);
    return readRaw(raw, 1);
}

} // namespace

std::vector<Audio> synthesize(const std::vector<Utterance>& utterances) {
    const ScratchFolder scratch;
    const auto wave = [&scratch](std::size_t index) { return scratch / (std::to_string(index) + ".wav"); };

    std::ostringstream script;
    for (std::size_t i = 0; i < utterances.size(); ++i) {
        const Utterance& utterance = utterances[i];
        if (utterance.voice.engine == Engine::flite)
            runFlite(utterance, wave(i));
        else
            script << "(say " << std::quoted(withFirmStops(utterance.text)) << ' ' << engineSpeed(utterance.voice)
                   << ' ' << std::quoted(wave(i).string()) << ")\n";
    }
    if (!script.view().empty()) {
        writeFile(scratch / "say.scm", kFestivalOpening + script.str());
        // The default heap is ten times this, and clearing it is much of the time that Festival takes to start.
        runProgram({"festival", "--heap", "1000000", "--batch", scratch / "say.scm"});
    }

    std::vector<Audio> sounds;
    for (std::size_t i = 0; i < utterances.size(); ++i)
        sounds.push_back(soxEffect({"sox", wave(i)}, {"speed", std::to_string(playbackSpeed(utterances[i].voice))},
                                   scratch / "shifted.raw"));
    return sounds;
}

Audio speedUp(const Audio& speech, double factor) {
    const ScratchFolder scratch;
    writeRaw(scratch / "slow.raw", speech);
    return soxEffect({"sox", "-t", "f32", "-c", "1", "-r", std::to_string(kSampleRate), scratch / "slow.raw"},
                     {"tempo", "-s", std::to_string(factor)}, scratch / "fast.raw");
}

} // namespace tools
