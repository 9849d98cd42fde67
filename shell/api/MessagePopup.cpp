#include "shell/api/MessagePopup.h"

#include "stage/Stage.h"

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
        // Enter is the one answer that the message offers.
        on(Event::key, [this] {
            if (currentFrame() == kReady && shown() && stage().lastKey().key == stage::Key::enter)
                holder<MessagePopup>()->reIntentos();
        });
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
            popup.resend();
            popup.show(Message::none);
        });
    }
};

} // namespace

MessagePopup::MessagePopup() : Clip(static_cast<int>(Message::refusal)) {
    stopOnEveryFrame();
}

void MessagePopup::onClose(Message message, stage::Script action) {
    onFrame(static_cast<int>(message),
            [this, action = std::move(action)] { get("cerrar_btn").on(Event::click, action); });
}

void MessagePopup::hideOnClose(Message message) {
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
