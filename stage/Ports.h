// The outside world, as the stage and everything on it may use it. Nothing else reads the time, rolls dice or
// touches the network, so the same inputs always give the same run.
#pragma once

#include "stage/Art.h"
#include "stage/Film.h"
#include "stage/Sound.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stage {

struct LocalTime {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Since the program started; it never runs backwards.
    virtual double milliseconds() const = 0;
    virtual LocalTime localTime() const = 0;
};

class Random {
public:
    virtual ~Random() = default;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

struct HttpRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    // For the debug output. Each may run once, before the completion.
    std::function<void(int status)> onStatus{};
    std::function<void(const std::string& reason)> onSecurityError{};
};

class Http {
public:
    // The answer's body; nothing after an error status, a failed certificate check or a time-out.
    using Completion = std::function<void(std::optional<std::string>)>;

    virtual ~Http() = default;
    // Returns at once. The completion runs exactly once, later, between two scripts.
    virtual void post(const HttpRequest& request, Completion completion) = 0;
};

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts a channel, or starts it over. The offset counts into the first round only.
    virtual void start(ChannelId channel, const Sound& sound, double offsetMs, bool loop, double volume) = 0;
    virtual void setVolume(ChannelId channel, double volume) = 0;
    virtual void stop(ChannelId channel) = 0;
};

// Small named texts that outlast the program.
class Storage {
public:
    virtual ~Storage() = default;
    virtual std::optional<std::string> read(const std::string& name) = 0;
    // All or nothing: after a failure the old text is still there.
    virtual bool write(const std::string& name, const std::string& text) = 0;
};

class Window {
public:
    virtual ~Window() = default;
    virtual void quit() = 0;
    // Hands the address to the system's browser and returns at once. `handed` runs exactly once, later, between
    // two scripts: with false when no browser took the address.
    virtual void openInBrowser(const std::string& url, std::function<void(bool handed)> handed) = 0;
    virtual bool fullScreen() const = 0;
    virtual void setFullScreen(bool full) = 0;
    virtual bool hasAccelerometer() const = 0;
    virtual std::string clipboard() const = 0;
    virtual void setClipboard(const std::string& text) = 0;
};

// Lines for whoever looks into a fault. Only documents write here, and they never learn a password.
class DebugOutput {
public:
    virtual ~DebugOutput() = default;
    virtual void write(const std::string& line) = 0;

    void note(const std::string& label, const std::string& value) { write(label + " --> " + value); }
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual double width(std::string_view text, const Font& font) const = 0;
};

struct Ports {
    Clock& clock;
    Random& random;
    Http& http;
    SoundOutput& sound;
    Storage& storage;
    Window& window;
    Films& films;
    DebugOutput& debug;
};

} // namespace stage
