// A runner's `mess_mc`. Frame 1 is its start face, with `btn_start`; frame 2 shows the results in `score_mc`.
// A click or Enter leads from the results to the start face, and Enter on that face presses its button. The page
// plays on meanwhile: only the game that the start button begins takes it back.
//
//   clip: StartPanel
//   hover: "#B1EBFF"    # the tint of the start button's label under the pointer
//
// Parts of the start face that are named c0, c1 and so on blur in, one after another.
#pragma once

#include "stage/Clip.h"

namespace games {

class StartPanel : public stage::Clip {
public:
    struct Setting {
        stage::Color hover;
        stage::Script start;
        stage::Script startHovered;
        stage::Script resultsShown;
        stage::Script startFaceAgain; // as the results turn to it
    };

    explicit StartPanel(Setting setting);

    void showResults();

private:
    void wireStartButton();
    void blurTitleIn();
    void CLICK();
    void KEY_DOWN();

    Setting setting_;
};

} // namespace games
