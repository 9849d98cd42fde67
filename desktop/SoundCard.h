// Plays a sound bus through SDL. It opens in the background, and without a device it simply stays silent.
#pragma once

#include "desktop/SoundBus.h"

#include <future>

namespace desktop {

class SoundCard {
public:
    explicit SoundCard(SoundBus& bus);
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;
    ~SoundCard();

private:
    std::future<bool> opened_;
};

} // namespace desktop
