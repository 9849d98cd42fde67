#include "desktop/SoundCard.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace desktop {
namespace {

constexpr int kBufferFrames = 1024;

void feed(void* bus, Uint8* stream, int bytes) {
    static_cast<SoundBus*>(bus)->mix(
        {reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)});
}

bool open(SoundBus* bus) {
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
