// The pupil spells words letter by letter. Each wrong letter burns a paper figure a little more, and when it has burnt
// out the word starts again.
//
//   words:
//     - word: March
//       clue: "School starts in this *month*."
//       picture: school
//       wrong: bejlnsu               the letters that are offered beside the word's own
//       figure: burning-boat         a widget
//       frames: {start: 470, wait: 478, end: 507}
//   demonstration: 372               the frame that starts `quemado_demostracion`, a clip of the scenes
//
// Word w has its restart label "p<w>" just before `start`, and its solved label "bien<w>" just after `wait`. From there
// a `clip: Earned` shows its frame 2 only when the pupil spelt the word, which the play button may have passed.
#pragma once

#include "activities/Spelling.h"
#include "pages/frame/LessonPage.h"

#include <set>

namespace activities {

class BurnedWordGame : public pages::LessonPage {
public:
    explicit BurnedWordGame(const shell::DocumentSource& source);

    // Of the word that the page is waiting for, the first right letter that has not been used.
    stage::Clip* firstUnusedKey() const;

private:
    // Every word, spelt by the pupil.
    bool givesWork() const override { return true; }
    bool workDone() const override { return std::cmp_equal(spelt_.size(), words_.size()); }

    struct Word {
        std::vector<LetterKey> rightKeys;
        int waitFrame;
    };

    void defineClips();
    void addWord(const scenery::Data& entry);
    void wireKeys();
    void pregunta(const LetterKey& key);
    void validaRespuestas();
    void quemado();
    void celebrate();

    const Word& word() const { return words_.at(static_cast<std::size_t>(num_quemado_ - 1)); }

    std::vector<Word> words_;
    int num_quemado_ = 0; // the current word, from 1
    int ok_quemado_ = 0;  // how many of its keys have shown their letters
    bool solved_ = false;
    std::set<int> spelt_; // by number, since the page last came to each
};

} // namespace activities
