/*
 * Makes each message a frame of the popup and ties its button to that frame. A retry runs through
 * three clips: the retry button calls reIntentos(), which starts the animation; the animation
 * marks the button as under way and, on its last frame, calls resend and hides the popup.
 */
#include "shell/api/MessagePopup.h"

#include "shell/api/AnswerKeys.h"
#include "stage/Stage.h"

#include <algorithm>

namespace shell {
namespace {

using stage::Clip;
using stage::Event;

class RetryButton : public Clip {
public:
    static constexpr int kReady = 1;
    static constexpr int kUnderWay = 2;

    RetryButton() : Clip(kUnderWay) {
        stopOnEveryFrame();
        onFrame(kReady,
                [this] { get("cerrar_btn").on(Event::click, [this] { holder<MessagePopup>()->reIntentos(); }); });
    }
};

class RetryAnimation : public Clip {
public:
    static constexpr int kStart = 2;
    static constexpr int kResend = 330;

    RetryAnimation() : Clip(kResend) {
        stopOnFrame(1);
        onFrame(kStart,
                [this] { holder<MessagePopup>()->get<Clip>("mc_btn_reintento").gotoAndStop(RetryButton::kUnderWay); });
        onFrame(kResend, [this] {
            MessagePopup& popup = *holder<MessagePopup>();
            // The popup's owner must have set resend by now; the work starts only here, 328 frames
            // after the animation began.
            popup.resend();
            popup.show(Message::none);
        });
    }
};

} // namespace

// Enter clicks the message's one button, the retry included; Escape only closes a message that closing hides.
MessagePopup::MessagePopup() : Clip(static_cast<int>(Message::refusal)) {
    stopOnEveryFrame();
    takeKeys(*this, [this] {
        // The list is read when the key comes, so messages given to hideOnClose() after
        // construction count too.
        const bool closes = std::ranges::find(hiddenOnClose_, message()) != hiddenOnClose_.end();
        return AnswerKeys{.escape = closes ? "cerrar_btn" : "", .enter = "cerrar_btn"};
    });
}

void MessagePopup::onClose(Message message, stage::Script action) {
    onFrame(static_cast<int>(message),
            [this, action = std::move(action)] { get("cerrar_btn").on(Event::click, action); });
}

void MessagePopup::hideOnClose(Message message) {
    hiddenOnClose_.push_back(message);
    onClose(message, [this] { show(Message::none); });
}

void MessagePopup::reIntentos() {
    get<Clip>("animacionReintentos").gotoAndPlay(RetryAnimation::kStart);
}

void defineRetryClips(scenery::Builder& builder) {
    builder.defineClip("RetryButton", [] { return std::make_unique<RetryButton>(); });
    builder.defineClip("RetryAnimation", [] { return std::make_unique<RetryAnimation>(); });
}

} // namespace shell
