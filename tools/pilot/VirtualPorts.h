// Ports that stand in for the outside world, and remember what was asked of them.
#pragma once

#include "stage/Ports.h"

#include <cmath>
#include <map>

namespace tools {

// Moves only when it is told to. It starts on 9 March 2026 at five past nine.
class VirtualClock : public stage::Clock {
public:
    double now = 0;

    double milliseconds() const override { return now; }
    stage::LocalTime localTime() const override {
        const int seconds = 9 * 3600 + 5 * 60 + static_cast<int>(now / 1000);
        return {2026, 3, 9 + seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
    }
};

class NoNetwork : public stage::Http {
public:
    void post(const stage::HttpRequest&, Completion) override {}
};

class VirtualSound : public stage::SoundOutput {
public:
    struct Channel {
        stage::Sound sound;
        double offsetMs;
        bool loop;
        double volume;
        double startedMs; // by the clock, or 0 without one
    };
    // With a clock, it knows how far each channel has played.
    explicit VirtualSound(const VirtualClock* clock = nullptr) : clock_(clock) {}
    std::vector<stage::Sound> started; // not counting a sound that goes on after a pause
    std::map<stage::ChannelId, Channel> channels;

    void start(stage::ChannelId channel, const stage::Sound& sound, double offsetMs, bool loop,
               double volume) override {
        if (channel > newest_)
            started.push_back(sound);
        newest_ = std::max(newest_, channel);
        channels[channel] = {sound, offsetMs, loop, volume, clock_ != nullptr ? clock_->now : 0};
    }
    void setVolume(stage::ChannelId channel, double volume) override { channels.at(channel).volume = volume; }
    void stop(stage::ChannelId channel) override { channels.erase(channel); }

    // Where the channel is in its sound now; a loop counts from its start again.
    double positionMs(const Channel& channel) const {
        const double played = channel.offsetMs + (clock_ != nullptr ? clock_->now - channel.startedMs : 0);
        return channel.loop && channel.sound.lengthMs > 0 ? std::fmod(played, channel.sound.lengthMs) : played;
    }

private:
    const VirtualClock* clock_;
    stage::ChannelId newest_ = 0;
};

class VirtualStorage : public stage::Storage {
public:
    std::map<std::string, std::string> texts;

    std::optional<std::string> read(const std::string& name) override {
        return texts.contains(name) ? std::optional(texts[name]) : std::nullopt;
    }
    bool write(const std::string& name, const std::string& text) override {
        texts[name] = text;
        return true;
    }
};

class VirtualDebugOutput : public stage::DebugOutput {
public:
    std::vector<std::string> lines;
    bool toTerminal = false; // whether the pilot writes them to its standard error too

    void write(const std::string& line) override { lines.push_back(line); }
};

class VirtualWindow : public stage::Window {
public:
    bool hasQuit = false;
    bool browserWorks = true;
    bool accelerometer = false;
    std::vector<std::string> opened;

    void quit() override { hasQuit = true; }
    void openInBrowser(const std::string& url, std::function<void(bool handed)> handed) override {
        opened.push_back(url);
        handOvers_.emplace_back([handed = std::move(handed), works = browserWorks] { handed(works); });
    }
    // Tells of every hand-over asked for so far.
    void settle() {
        while (!handOvers_.empty()) {
            const std::function<void()> tell = std::move(handOvers_.front());
            handOvers_.erase(handOvers_.begin());
            tell();
        }
    }
    bool fullScreen() const override { return full_; }
    void setFullScreen(bool full) override { full_ = full; }
    bool hasAccelerometer() const override { return accelerometer; }
    std::string clipboard() const override { return clipboard_; }
    void setClipboard(const std::string& text) override { clipboard_ = text; }

private:
    bool full_ = false;
    std::string clipboard_;
    std::vector<std::function<void()>> handOvers_;
};

} // namespace tools
