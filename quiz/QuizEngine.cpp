/*
 * Runs a quiz as one timeline whose frame handlers do the work. The constructor lays out the
 * question blocks, sets labels and handlers, and stages the scenes; `addQuestions` then fills
 * `records_` and places the questions, the result screen and the review pages. At run time a
 * set-up frame sets `idx_`, the wait frame stops, and an answer moves the playhead to the right or
 * the wrong frame, whose handler records the verdict. The final frame submits the records, and the
 * quiz plays on when the submission lets it. The last frame leaves for the menu, whether it is
 * reached by playing or by the home button.
 */
#include "quiz/QuizEngine.h"

#include "quiz/ProgressBar.h"
#include "quiz/ResultScreen.h"
#include "quiz/ReviewPage.h"
#include "scenery/Figure.h"
#include "scenery/Screenplay.h"
#include "stage/Stage.h"

#include <algorithm>

namespace quiz {
namespace {

using scenery::Data;
using scenery::Figure;

constexpr int kStartFrame = 2;
constexpr int kControlsLayer = 100;
// The next question comes sooner than this, and the second half of a double click must not answer it unseen.
constexpr double kDoubleClickMs = 500;
// Frames of the host's figure.
constexpr int kConsoling = 3;
constexpr int kCheering = 5;

// Indexes count from 0 and labels from 1: `label("bien", 0)` is "bien1".
std::string label(const char* word, std::size_t index) {
    return word + std::to_string(index + 1);
}

// A `picture` is wrapped as a list with one prop, so that the widget gets a list either way. Where
// a question has both keys, `picture` wins over `show`.
Data artOf(const Data& question) {
    if (const Data picture = question.find("picture"))
        return Data::listOf({Data().with("use", Data::of("question-picture")).with("picture", picture)});
    return question["show"];
}

} // namespace

QuizEngine::QuizEngine(const shell::DocumentSource& source, const std::string& pace)
    : ActivityDocument(source, source.data["frames"]["exit"].integer()), pageCode_(source.data["code"].text()),
      nombrepaso_(source.data["step"].text()),
      blocks_(layOutBlocks(source.library.load("quiz-pace")[pace], readFrame(source.data["frames"]["first"]),
                           source.data["questions"].items().size())) {
    const Data frames = source.data["frames"];
    if (blocks_.empty())
        source.data["questions"].fail("a quiz needs questions");
    // The frames in the data must agree with the computed blocks. If the last block ends at 119,
    // `final` has to be 120; adding a question or changing the pace moves it.
    if (readFrame(frames["final"]) != blocks_.back().next)
        frames.fail("after these questions the final frame is " + std::to_string(blocks_.back().next));

    onFrame(1, [this] { stage().setFrameRate(stage::kUsualFrameRate); });
    onFrame(kStartFrame, [this] { start(); });
    for (std::size_t index = 0; index < blocks_.size(); ++index)
        addBlock(index);
    setLabel("final", blocks_.back().next);
    onFrame(blocks_.back().next, [this] { submit(); });
    setLabel("back", totalFrames());
    onFrame(totalFrames(), [this] { exitToMenu(); });

    // The clip classes are defined before the screenplay is staged, so that its props can name
    // them.
    builder().useLesson(source.data["lesson"].integer());
    ProgressBar::define(builder());
    shell::defineRetryClips(builder());
    builder().defineClip("popMensajes_mc_55", [] {
        auto popup = std::make_unique<shell::MessagePopup>();
        popup->hideOnClose(shell::Message::finalError);
        return popup;
    });
    scenery::Screenplay(source.data, builder(), {totalFrames()}).stageOn(*this);
    // The farewell comes before the score and follows every score alike: the build sees that it praises nobody.
    for (const Data& scene : source.data.find("scenes").items()) {
        if (std::ranges::any_of(scene.find("show").items(), [](const Data& prop) {
                return prop.isMap() && prop.find("use") && prop.find("use").text() == "quiz-farewell";
            })) {
            for (const Data& words : scenery::Screenplay::wordsOf(scene))
                source.library.noteFarewell(words);
        }
    }
}

// Gives one question its labels and its handlers. The handlers capture `this` and read `idx_` when
// they run, so they depend on the set-up frame having been passed first.
void QuizEngine::addBlock(std::size_t index) {
    const QuestionBlock& block = blocks_[index];
    // Only the intro plays into the first question, so nothing needs to find it by a label.
    if (index > 0)
        setLabel(label("p", index), block.setup);
    setLabel(label("bien", index), block.right());
    setLabel(label("mal", index), block.wrong);

    onFrame(block.setup, [this, index] { setUp(index); });
    // The quiz stands here until `answerRight` or `answerWrong` moves the playhead. The host falls
    // silent, as the asking is over.
    onFrame(block.wait, [this] {
        stop();
        get<Figure>("host").gotoAndStop(Figure::kSilentFrame);
    });
    onFrame(block.right(), [this] { record(records_[idx_].v_respuesta_plataforma, kCorrecta); });
    // Jumps over the wrong stretch. Without it a right answer would play into the wrong frame and
    // be recorded again as wrong. The wrong stretch needs no jump, since it ends just before the
    // next set-up frame.
    onFrame(block.rightEnd(), [this, next = block.next] { gotoAndPlay(next); });
    onFrame(block.wrong, [this] { record(respuestaUsuario_[idx_], kIncorrecta); });
}

// `data` must list as many questions as the constructor counted, because each new record picks its
// block by position.
void QuizEngine::addQuestions(const Data& data, const QuestionReader& read) {
    const int final = frameOf("final");
    const int result = readFrame(data["frames"]["result"]);
    const int review = readFrame(data["frames"]["review"]);
    // The frame after the last review page: a review that starts at 130 with three pages closes at
    // 133.
    const int closing = review + static_cast<int>(data["review"].items().size());
    // The first question must come after the start frame, where the chronometer and the module
    // context are set. At least one frame must lie between final and result, for the stretch from
    // `saved` to `beforeResult`.
    if (blocks_.front().setup <= kStartFrame || result <= final + 1 || review <= result || closing > totalFrames())
        data["frames"].fail("the frames must run: first, final, result, review, exit");
    setLabel("salida", closing);

    const scenery::Parameters look{{"title", data["title"]},
                                   {"host", data["host"]},
                                   {"count", Data::of(static_cast<double>(blocks_.size()))},
                                   {"first", Data::of(blocks_.front().setup)},
                                   {"lastAsked", Data::of(final - 1)},
                                   {"final", Data::of(final)},
                                   {"saved", Data::of(final + 1)},
                                   {"beforeResult", Data::of(result - 1)},
                                   {"beforeReview", Data::of(review - 1)}};
    place(builder().widgetPlacements("quiz-stage", look));
    place(builder().widgetPlacements("quiz-controls", look, {1, closing - 1}), kControlsLayer);

    for (const Data& entry : data["questions"].items()) {
        Question question = read(entry);
        // The question's number is its position from 1. The pupil's answer and the verdict are
        // filled in later by `record`.
        records_.push_back({static_cast<int>(records_.size()) + 1, question.titulo, question.respuesta});
        question.look.insert(look.begin(), look.end());
        // The host asks, unless the question is said by somebody it shows: who speaks decides "my" or "your".
        const Data voice = entry.find("voice");
        question.look.insert({{"n", Data::of(records_.back().v_id_pregunta)},
                              {"show", artOf(entry)},
                              {"voice", voice ? voice : data["host"]}});
        // The record just added is the last one, so its index is also that of the question's
        // block.
        place(builder().widgetPlacements(question.widget, question.look, blocks_[records_.size() - 1].span()));
    }
    respuestaUsuario_.resize(records_.size());
    // Called once the records are complete: the review pages keep views into `records_`, which a
    // later growth of the vector would leave dangling. `record` changes entries in place and so
    // does not disturb them.
    addResultScreen(*this, builder(), {result, review - 1}, look, records_);
    addReviewPages(*this, builder(), review, data["review"], records_);
}

void QuizEngine::start() {
    stage::Node& home = get("btnUnload");
    home.on(stage::Event::click, [this] { unloader(); });
    // While the answers are being sent, home stands dim, and `unloader` refuses its click.
    home.on(stage::Event::frame, [this, &home] { showWayOut(home, mayBeLeft()); });
    // The time starts to run here, before the first question, so the intro counts towards it.
    const Chronometer& chronometer = chronometer_.emplace(stage().ports().clock);
    module_ = shell().context();

    stage::DebugOutput& debug = stage().ports().debug;
    debug.note("v_fecha_iniApp", chronometer.v_fecha_iniApp());
    debug.note("v_hora_iniApp", chronometer.v_hora_iniApp());
    debug.note("urlUvoSoap", module_.urlUvoSoapApp);
    debug.note("idUsuarioAppEval", module_.idUsuarioApp);
    debug.note("v_cursoAppEval", module_.v_cursoApp);
    debug.note("v_id_unidadAppEval", module_.v_id_unidadApp);
    debug.note("v_id_moduloAppEval", module_.v_id_moduloApp);
    debug.note("v_id_unidad_moduloAppEval", module_.v_id_unidad_moduloApp);
    debug.note("Tini", std::to_string(chronometer.Tini()));
}

// Makes this the question that answers, verdicts and labels refer to, until the next set-up frame.
void QuizEngine::setUp(std::size_t index) {
    idx_ = index;
    get<ProgressBar>("progreso").show(idx_, ProgressBar::Mark::current);
}

// An answer counts from the set-up frame to the wait frame, so the pupil need not hear the
// question out. After a verdict at 10,000 ms, one at 10,500 ms is still refused and one at 10,501
// ms is taken. The first question has no earlier verdict to wait for.
bool QuizEngine::takesAnswer() const {
    const bool open = stage::FrameSpan{blocks_[idx_].setup, blocks_[idx_].wait}.contains(currentFrame());
    return open && (!lastVerdictAt_ || stage().now() - *lastVerdictAt_ > kDoubleClickMs);
}

std::string QuizEngine::nextBien() const {
    return label("bien", idx_);
}

std::string QuizEngine::nextMal() const {
    return label("mal", idx_);
}

// Just moves the playhead; the handler of the right frame does the recording.
void QuizEngine::answerRight() {
    gotoAndPlay(nextBien());
}

void QuizEngine::answerWrong(const std::string& answer) {
    // Stored before the jump, because the handler of the wrong frame reads it from here.
    respuestaUsuario_[idx_] = answer;
    gotoAndPlay(nextMal());
}

void QuizEngine::record(const std::string& answer, const char* verdict) {
    records_[idx_].v_respuesta_usuario = answer;
    records_[idx_].v_valor_respuesta = verdict;
    // `takesAnswer` measures the double-click pause from this moment.
    lastVerdictAt_ = stage().now();
    showVerdict(records_[idx_].right());
}

// The feedback frames are gone in a blink, so the verdict is shown by clips that outlast them.
void QuizEngine::showVerdict(bool right) {
    // The opposite verdict may still be showing from the question before, so it goes back to its
    // first frame.
    get<Clip>(right ? "veredictoMal" : "veredictoBien").gotoAndStop(1);
    get<Clip>(right ? "veredictoBien" : "veredictoMal").restart();
    get<ProgressBar>("progreso").show(idx_, right ? ProgressBar::Mark::right : ProgressBar::Mark::wrong);
    get<Figure>("host").gotoAndStop(right ? kCheering : kConsoling);
}

// Hands over copies of the context, the chronometer and the records. `value()` throws if the start
// frame was not run. The submission sends from its constructor, so the callback first runs before
// `submission_` counts as filled and must not rely on it.
void QuizEngine::submit() {
    stop();
    get<Figure>("host").gotoAndStop(Figure::kSilentFrame);
    submission_.emplace(*this, EvaluationSubmission::Attempt{module_, chronometer_.value(), records_, nombrepaso_},
                        [this](bool saved) { shell().reportSaved(pageCode_, saved); });
}

void QuizEngine::unloader() {
    // The click arrives even while the button stands dim, so the refusal has to be made here.
    if (!mayBeLeft())
        return;
    stage().mixer().stopAll();
    // "back" labels the last frame, so this way out also ends in `exitToMenu`.
    gotoAndPlay("back");
}

void QuizEngine::exitToMenu() {
    stage().mixer().stopAll();
    stop();
    shell().exitMovie(pageCode_);
}

} // namespace quiz
