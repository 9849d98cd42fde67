// An arcade game's `info_mc`, which shows a short message in its `txt` and fades away again.
//
//   clip: MessagePanel
//   messages: {over: Game over, ...}    # the words for each message that the game has
#pragma once

#include "scenery/Builder.h"

namespace games {

class MessagePanel : public stage::Clip {
public:
    enum class Entrance { fade, pop };
    using Messages = std::map<std::string, std::string>;

    // Defines the class, whose `messages` must have exactly these keys.
    static void define(scenery::Builder& builder, Entrance entrance, std::vector<std::string> keys);
    MessagePanel(Entrance entrance, Messages messages) : entrance_(entrance), messages_(std::move(messages)) {}

    // Changes the text without showing the panel.
    void write(const std::string& message);
    void show_info(const std::string& message);
    // The same, but it stays until the next message.
    void hold(const std::string& message) { enter(message, nullptr); }

private:
    void onAdded() override;
    void enter(const std::string& message, stage::Script entered);
    void hide_info(double seconds);

    Entrance entrance_;
    Messages messages_;
};

} // namespace games
