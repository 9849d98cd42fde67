// A runner's `info_mc`: it pops in with the reason why the game has ended, and fades away again.
//
//   clip: MessagePanel
//   messages: {time: ..., lives: ..., exit: ..., end: ...}
#pragma once

#include "scenery/Builder.h"

#include <array>

namespace games {

enum class RunnerMessage { timeIsUp, gameOver, exitGame, theEnd };

class MessagePanel : public stage::Clip {
public:
    static scenery::Builder::ClipFactory read(const scenery::Data& prop);
    explicit MessagePanel(std::array<std::string, 4> texts) : texts_(std::move(texts)) {}

    // Changes the text without showing the panel.
    void write(RunnerMessage message);
    void show_info(RunnerMessage message);

private:
    void onAdded() override;
    void hide_info();
    void vanish();

    std::array<std::string, 4> texts_;
};

} // namespace games
