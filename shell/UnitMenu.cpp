/*
 * Runs the unit scene as a chain of frame scripts paced by the platform's answers. The waiting
 * frame resets the props and sums, requests the unit and stops; an open unit sets the timeline
 * running at the hurried rate. On the way, one frame requests the post test and eight others each
 * draw one lesson from unit_ and add to two sums, which the last frame turns into a medal. The
 * post test's answer may come during that run or after it, so it has its own record.
 */
#include "shell/UnitMenu.h"

#include "shell/CourseShell.h"
#include "stage/Stage.h"

namespace shell {
namespace {

using enum ModuleButtonState;
using scenery::Data;
using stage::Clip;

constexpr int kPostTestFrame = 273;
constexpr int kFirstLessonFrame = 283;
// With eight lessons the scripts fall on frames 283, 288 and so on to 318, all before frame 373,
// where the sums must be complete.
constexpr int kFramesPerLesson = 5;
constexpr int kDoneMark = 4;

std::string numbered(const char* stem, int number) {
    return stem + std::to_string(number);
}

// Rests on frame 1 and on "fin"; from frame 2 it points until it is stopped.
class PointingHand : public Clip {
public:
    static constexpr int kPointing = 2;

    // Frame 3 jumps back to frame 2, so the hand alternates between the two and does not reach
    // "fin" by itself; the menu sends it there.
    PointingHand() : Clip(4) {
        setLabel("fin", 4);
        stopOnFrame(1);
        onFrame(3, [this] { gotoAndPlay(kPointing); });
    }
};

// Stands on the frame of the medal, and speaks that medal's message.
class MedalMessage : public Clip {
public:
    MedalMessage() : Clip(static_cast<int>(Medal::gold)) {
        stopOnEveryFrame();
        for (int frame = static_cast<int>(Medal::bronze); frame <= totalFrames(); ++frame) {
            // The frame is captured by value because the script outlives the loop. The audio
            // clip's number is one below the frame, so a script on frame 3 restarts audio2_mc.
            onFrame(frame, [this, frame] {
                get<Clip>(numbered("audio", frame - 1) + "_mc").restart();
                stage().mixer().volume = 1;
            });
        }
    }
};

} // namespace

UnitMenu::UnitMenu(CourseShell& shell)
    : Screen(shell, scene::kUnit, {kWaitingFrame, kBuiltFrame}, "shell/unit"), lessonData_(shell), postTestData_(shell),
      logout_(shell) {
    defineClips();
    placeProps();
    shell.onFrame(kWaitingFrame, [this] { enter(); });
    shell.onFrame(kPostTestFrame, [this] { obtieneDatosModuloPosttestAPP(); });
    for (int lesson = 1; lesson <= kLessons; ++lesson)
        shell.onFrame(kFirstLessonFrame + kFramesPerLesson * (lesson - 1), [this, lesson] { buildLesson(lesson); });
    shell.onFrame(kBuiltFrame, [this] { finish(); });
}

void UnitMenu::defineClips() {
    using Factory = scenery::Builder::ClipFactory;
    // The lesson number is taken while the prop is at hand, and the returned factory keeps just
    // that number.
    builder_.defineClip("LessonButton", [this](const Data& prop) -> Factory {
        return [this, lesson = prop["lesson"].integer()] {
            return std::make_unique<ModuleButton>(std::vector{notYetDue, open, passed},
                                                  [this, lesson] { pulsadoL(lesson); });
        };
    });
    builder_.defineClip("QuizButton", [this](const Data& prop) -> Factory {
        return [this, lesson = prop["lesson"].integer()] {
            return std::make_unique<ModuleButton>(std::vector{open}, [this, lesson] { pulsadoQ(lesson); });
        };
    });
    builder_.defineClip("PostTestButton", [this] {
        return std::make_unique<ModuleButton>(std::vector{open}, [this] { pulsadoPostTest(); });
    });
    builder_.defineClip("PointingHand", [] { return std::make_unique<PointingHand>(); });
    builder_.defineClip("MedalMessage", [] { return std::make_unique<MedalMessage>(); });
    builder_.defineClip("MessagePopup", [this] {
        auto popup = std::make_unique<MessagePopup>();
        popup->resend = [this] { retry(); };
        popup->onClose(Message::finalError, [this] { shell_.exitApp(); });
        popup->onClose(Message::refusal, [this] { CierreSessionAPP(); });
        return popup;
    });
    defineRetryClips(builder_);
    defineExitConfirm([this] { SalirConexionAPP(); });
}

void UnitMenu::enter() {
    shell_.stage().setFrameRate(stage::kUsualFrameRate);
    session_.targetMenu = scene::kUnit;
    session_.reintentos = {};
    // An answer to an earlier post test request must not set the button of the menu that is now
    // being rebuilt.
    postTestData_.abandon();
    unit_ = {};
    // buildLesson() only adds to these sums, so without this reset a second visit would count the
    // lessons twice.
    sumaLecciones_ = sumaEvaluaciones_ = 0;

    for (ModuleButton* module : shell_.all<ModuleButton>())
        module->setState(notOpen);
    showStrips(false);
    shell_.get<Clip>("animaMano1").gotoAndStop(1);
    setMedal(Medal::none);
    showPupil();
    wireExitButton();
    onClick("btn_back", [this] { shell_.gotoAndPlay(scene::kMain); });

    obtieneDatosModuloLecciones();
    shell_.stop();
}

void UnitMenu::buildLesson(int lesson) {
    const ModuleRecord record = unit_.module(lessonCode(lesson));
    const std::vector<std::string> donePages = splitAtCommas(record.modulo_pasos.value_or(""));
    const stage::Node& strip = shell_.get(numbered("avance_leccion", lesson));
    // With the list "1,2,5" the marks L1, L2 and L5 go to frame 4 and the other nine to frame 1.
    // An absent list becomes one empty item, which reads as 0 and matches no page.
    for (int page = 1; page <= kPageMarks; ++page)
        strip.get<Clip>(numbered("L", page)).gotoAndStop(findInArray(page, donePages) ? kDoneMark : 1);

    const ModuleButtonState ofLesson = lessonState(record, unit_);
    const ModuleButtonState ofQuiz = quizState(unit_.module(quizCode(lesson)), record, unit_);
    button("btn_leccion", lesson).setState(ofLesson);
    button("btn_quiz", lesson).setState(ofQuiz);
    sumaLecciones_ += countsAsPassed(ofLesson) ? 1 : 0;
    sumaEvaluaciones_ += countsAsPassed(ofQuiz) ? 1 : 0;
}

void UnitMenu::finish() {
    shell_.stop();
    shell_.stage().setFrameRate(stage::kUsualFrameRate);
    setMedal(medalFor(sumaLecciones_, sumaEvaluaciones_));
    showStrips(true);
    setLoading(false);
}

// Both unit requests share these handlers. An answer that comes when the scene is no longer on
// show is dropped, since the buttons it would set belong to this scene. Of the two failure
// handlers only the last counts towards finalError.
void UnitMenu::askForUnit(SoapCall& call, const std::string& moduleCode, std::function<void(UnitRecord)> use) {
    const auto answered = [this, use = std::move(use)](const SoapValue& response) {
        if (onShow())
            use(UnitRecord::read(response[0]));
    };
    call.send(
        session_.urlUvoSoap,
        SoapRequest("obtieneDatosModulo").with("usuario_id", session_.v_id_usuario).with("modulo", moduleCode),
        {answered, [this] { fail(Message::connectionError); }, [this] { fail(session_.reintentos.countError()); }});
}

// The request names lesson 1, but buildLesson() later looks up every lesson and quiz in this one
// answer. A refused unit returns before play(), so the timeline stays on the waiting frame.
void UnitMenu::obtieneDatosModuloLecciones() {
    setLoading(true);
    askForUnit(lessonData_, lessonCode(1), [this](UnitRecord unit) {
        unit_ = std::move(unit);
        if (!unit_.open())
            return fail(Message::refusal);
        shell_.stage().setFrameRate(kHurriedFrameRate);
        shell_.play();
    });
}

// The timeline does not wait for this answer; until it comes the button stays notOpen, as enter()
// left it. The record is kept because openModule() takes the course and unit ids from it.
void UnitMenu::obtieneDatosModuloPosttestAPP() {
    askForUnit(postTestData_, kPostTestCode, [this](UnitRecord unit) {
        postTestUnit_ = std::move(unit);
        const ModuleButtonState state = postTestState(postTestUnit_.module(kPostTestCode), postTestUnit_);
        button("btn_posttest", 1).setState(state);
        auto& hand = shell_.get<Clip>("animaMano1");
        state == open ? hand.gotoAndPlay(PointingHand::kPointing) : hand.gotoAndStop("fin");
    });
}

// Only an answer that reads as 1 leads to the login scene. After an I/O error the retry does not
// send this again: it asks for the lessons, and a unit that is still closed brings the refusal
// back.
void UnitMenu::CierreSessionAPP() {
    const auto answered = [this](const SoapValue& response) {
        readsAs(response.value(0), 1) ? shell_.gotoAndPlay(scene::kLogin) : fail(Message::finalError);
    };
    logout_.send(session_.urlUvoSoap, SoapRequest("cerrarSesion").with("usuario_id", session_.v_id_usuario),
                 {answered, [this] { fail(Message::finalError); }, [this] { fail(session_.reintentos.countError()); }});
}

// A menu that is built already (it was the post test's request that failed) is built anew. The errors still count.
void UnitMenu::retry() {
    // Here the lessons have not arrived yet, so asking again is enough, and the count goes on
    // untouched.
    if (shell_.currentFrame() == kWaitingFrame)
        return obtieneDatosModuloLecciones();
    // The waiting frame runs enter(), which starts a new count. Without this copy, a post test
    // request that kept failing would never reach finalError.
    const RetryCounter counted = session_.reintentos;
    shell_.gotoAndStop(kWaitingFrame);
    session_.reintentos = counted;
}

void UnitMenu::fail(Message message) const {
    if (onShow())
        setLoading(false);
    show(message);
}

void UnitMenu::pulsadoL(int lesson) {
    session_.context.v_modulo_pasosLeccionesApp = unit_.module(lessonCode(lesson)).modulo_pasos.value_or("");
    openModule(unit_, lessonCode(lesson), "U4/" + PageCode{lesson, 1}.text());
}

void UnitMenu::pulsadoQ(int lesson) {
    openModule(unit_, quizCode(lesson), numbered("U4/evaluacion", lesson));
}

void UnitMenu::pulsadoPostTest() {
    shell_.get<Clip>("animaMano1").gotoAndStop("fin");
    openModule(postTestUnit_, kPostTestCode, "POSTTEST/first_evaluation_5");
}

// The context is filled before the document opens, because the document copies its values from
// there. A value that the platform left out, or a module it did not list, gives empty texts. The
// list of done pages is not set here; pulsadoL() does that first.
void UnitMenu::openModule(const UnitRecord& unit, const std::string& moduleCode, const std::string& rutaDocumento) {
    const ModuleRecord module = unit.module(moduleCode);
    ModuleContext& context = session_.context;
    context.idUsuarioApp = session_.v_id_usuario;
    context.v_cursoApp = unit.curso.value_or("");
    context.v_id_unidadApp = unit.id_unidad.value_or("");
    context.v_id_moduloApp = module.id_modulo.value_or("");
    context.v_id_unidad_moduloApp = module.id_unidad_modulo.value_or("");
    shell_.host().open(rutaDocumento);
}

void UnitMenu::setLoading(bool loading) const {
    shell_.get<Clip>("loading_lecciones_mc").gotoAndStop(loading ? 1 : 2);
}

// A medal's value is its frame number in both clips, so their frames must keep the order of the
// enum.
void UnitMenu::setMedal(Medal medal) const {
    shell_.get<Clip>("medallas").gotoAndStop(static_cast<int>(medal));
    shell_.get<Clip>("mensaje_medalla").gotoAndStop(static_cast<int>(medal));
}

void UnitMenu::showStrips(bool shown) const {
    for (int lesson = 1; lesson <= kLessons; ++lesson)
        shell_.get(numbered("avance_leccion", lesson)).visible = shown;
}

ModuleButton& UnitMenu::button(const char* stem, int number) const {
    return shell_.get<ModuleButton>(numbered(stem, number));
}

} // namespace shell
