/*
 * Drives a lesson page by scripts on fixed frames of its timeline: silence, setup, page bar, save,
 * next page and exit. The setup frame takes a copy of the shell's context and the start time,
 * which the save frame needs for its report; the page then waits there until the answer plays it
 * on. Every way out restores the frame rate before it hands over to the shell, because pausing
 * works by setting that rate to 0.
 */
#include "pages/frame/LessonPage.h"

#include "scenery/Screenplay.h"
#include "shell/api/MessagePopup.h"
#include "shell/api/TimeReport.h"
#include "stage/Stage.h"

namespace pages {
namespace {

using scenery::Data;
using shell::Message;
using shell::MessagePopup;
using shell::PageCode;
using stage::Event;

constexpr int kUsualSetupFrame = 2;
constexpr int kDoneMark = 2;

PageCode codeOf(const shell::DocumentSource& source) {
    const auto code = PageCode::parse(std::filesystem::path(source.path).filename().string());
    if (!code || code->page > shell::kPages)
        source.data.fail("a lesson page is named after its code, as L3P1");
    return *code;
}

} // namespace

// The exit frame is one added after "next": with next at 200 the page has 201 frames, goes on at
// 200 and leaves at 201.
LessonPage::LessonPage(const shell::DocumentSource& source)
    : ActivityDocument(source, source.data["frames"]["next"].integer() + 1), code_(codeOf(source)),
      setupFrame_(source.data["frames"].integer("setup", kUsualSetupFrame)),
      barFrame_(source.data["frames"].integer("bar", setupFrame_)),
      saveFrame_(readFrame(source.data["frames"]["save"])), exitLabel_("back" + std::to_string(code_.page)) {
    const int exitFrame = totalFrames();
    const int nextFrame = exitFrame - 1;
    // Setup cannot be frame 1, since the frame before it silences the page. Bar may share the
    // setup frame, but save must follow it, and next must follow save so that the page can play on
    // to it.
    if (setupFrame_ < kUsualSetupFrame || barFrame_ < setupFrame_ || saveFrame_ <= barFrame_ || nextFrame <= saveFrame_)
        source.data["frames"].fail("the frames must run: setup, bar, save, next");

    onFrame(1, [this] { stage().setFrameRate(stage::kUsualFrameRate); });
    onFrame(setupFrame_ - 1, [this] { silence(); });
    onFrame(setupFrame_, [this] { readContext(); });
    onFrame(barFrame_, [this] { wirePageBar(); });
    onFrame(saveFrame_, [this] { guardarAvance(); });
    // The last page has no such script, so it plays on from there into the exit frame.
    if (code_.page < shell::kPages)
        onFrame(nextFrame, [this] { goNextPage(); });
    onFrame(exitFrame, [this] { exitToMenu(); });
    setLabel(exitLabel_, exitFrame);

    builder().defineClip("PagePopup", [] {
        auto popup = std::make_unique<MessagePopup>();
        popup->hideOnClose(Message::connectionError);
        return popup;
    });
    const scenery::Parameters look{{"lesson", Data::of(code_.lesson)},
                                   {"topic", builder().useLesson(code_.lesson)["topic"]},
                                   {"page", Data::of(code_.page)}};
    // A bar that comes with the setup is shown from frame 1; a later one stays out of sight until
    // its own frame.
    const int firstShown = barFrame_ == setupFrame_ ? 1 : barFrame_;
    place(builder().widgetPlacements("page-frame", look, {firstShown, exitFrame}), kFrameLayer);
}

void LessonPage::stageScenes(const Data& data) {
    // Left empty for a page that gives no work, so the screenplay can tell the two apart.
    scenery::Screenplay::Earned asked;
    if (givesWork())
        asked = [this] { return workDone(); };
    scenery::Screenplay(data, builder(), {totalFrames(), setupFrame_}, asked).stageOn(*this);
}

void LessonPage::silence() {
    stage().mixer().stopAll();
    // The volume also mutes sounds that start after stopAll; readContext turns it up again.
    stage().mixer().volume = 0;
}

void LessonPage::readContext() {
    module_ = shell().context();
    // Time counts from the setup frame, so what runs before it is not reported.
    Tini_ = shell::wholeSeconds(stage().ports().clock);
    stage().mixer().volume = 1;
}

void LessonPage::wirePageBar() {
    const Node& bar = get("pageBar");
    const auto donePages = shell::splitAtCommas(shell().context().v_modulo_pasosLeccionesApp);
    for (int page = 1; page <= shell::kPages; ++page) {
        const std::string button = "btn_p" + std::to_string(page);
        bar.get(button).on(Event::click, [this, page] { goPagina({code_.lesson, page}); });
        if (shell::findInArray(page, donePages))
            bar.get<Clip>("ico_" + button).gotoAndStop(kDoneMark);
    }
    bar.get<Clip>("ACTIVO" + std::to_string(code_.page) + "_MC").gotoAndStop(2);
    bar.get("btnUnload").on(Event::click, [this] { unloader(); });
    // The rate is noted only here; until then restoreFrameRate leaves the stage's rate alone.
    origFR_ = static_cast<int>(stage().frameRate());
    bar.get("pause_btn").on(Event::click, [this] { pausa(); });
    bar.get("play_btn").on(Event::click, [this] { tocar(); });
}

void LessonPage::guardarAvance() {
    const long Ttotal = shell::wholeSeconds(stage().ports().clock) - Tini_;
    const auto answered = [this](const shell::SoapValue& response) {
        // The answer replaces the list of finished pages, from which the next page bar takes its
        // ticks. An answer without that value empties the list.
        shell().context().v_modulo_pasosLeccionesApp = response[0].value(1).value_or("");
        shell().reportSaved(code_.text(), true);
        play();
    };
    // The page is not played on after a failure; it stays on the save frame.
    const auto failed = [this] {
        shell().reportSaved(code_.text(), false);
        // A game that is being played again has put its popup away.
        if (auto* popup = find<MessagePopup>("popMensajes"))
            popup->show(Message::connectionError);
    };
    report_.send(module_.urlUvoSoapApp, shell::registraTiempo(module_, std::to_string(code_.page), Ttotal),
                 {.answered = answered, .ioError = failed});
    stop();
}

void LessonPage::goNextPage() {
    windDown();
    shell().avancePaginas(code_.text());
    // The next page exists, because this script is set only on pages before the last.
    shell().goMovie(PageCode{code_.lesson, code_.page + 1}.text());
}

void LessonPage::exitToMenu() {
    stage().mixer().stopAll();
    stop();
    restoreFrameRate();
    shell().exitMovie(code_.text());
}

void LessonPage::goPagina(PageCode target) {
    windDown();
    shell().goMovie(target.text());
}

void LessonPage::unloader() {
    windDown();
    // The jump comes after windDown has suspended the clips; the exit frame's script then does the
    // leaving.
    gotoAndPlay(exitLabel_);
}

void LessonPage::pausa() {
    // A second pause finds the rate at 0 and must not store it: paused at 24 and then again, the
    // page still resumes at 24.
    if (stage().frameRate() > 0)
        pausedRate_ = static_cast<int>(stage().frameRate());
    stage().setFrameRate(0);
    stopAll();
    get("paused").visible = true;
}

// The page itself always plays on, also past a wait point. Its clips do so only if a pause stopped them.
// The pace that the pause found comes back, which is not always the page bar's: a game played again from its results
// runs faster than the page ran when the bar came in.
void LessonPage::tocar() {
    endPause();
    play();
}

void LessonPage::endPause() {
    // A rate that is not 0 is kept, so calling this without a pause does not change the pace.
    if (stage().frameRate() == 0)
        stage().setFrameRate(pausedRate_.value_or(origFR_.value_or(0)));
    playAll();
    if (auto* paused = find("paused"))
        paused->visible = false;
}

void LessonPage::stopAll() {
    for (Clip* clip : all<Clip>())
        clip->suspend();
}

void LessonPage::playAll() {
    for (Clip* clip : all<Clip>())
        clip->resume();
}

// If the pupil leaves during a pause, the rate is 0; without the last step the next page would
// stand still until it set a rate itself.
void LessonPage::windDown() {
    silence();
    stopAll();
    restoreFrameRate();
}

void LessonPage::restoreFrameRate() {
    if (origFR_)
        stage().setFrameRate(*origFR_);
}

} // namespace pages
