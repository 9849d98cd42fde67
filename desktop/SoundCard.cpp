#include "desktop/SoundCard.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

namespace desktop {
namespace {

constexpr int kBufferFrames = 1024;

void feed(void* bus, Uint8* stream, int bytes) {
    static_cast<SoundBus*>(bus)->mix(
        {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

// Without a sound card the sound library writes its whole search, line by line, to standard error at every start,
// which alarms whoever started the program from a terminal. A computer without sound is an ordinary place for the
// program, which stays silent there, so the library keeps its lines to itself.
void hush(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/, ...) {}

bool open(SoundBus* bus) {
    snd_lib_error_set_handler(hush);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kSoundChannels, kBufferFrames, nullptr, 0) != 0) {
        SDL_Quit(); // or it would go on looking for devices
        return false;
    }
    Mix_HookMusic(feed, bus);
    return true;
}

} // namespace

SoundCard::SoundCard(SoundBus& bus) : opened_(std::async(std::launch::async, open, &bus)) {}

SoundCard::~SoundCard() {
    if (opened_.get()) {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_Quit();
    }
}

} // namespace desktop
