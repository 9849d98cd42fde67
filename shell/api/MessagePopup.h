// `popMensajes`, the clip whose frames are its messages, with the retry that some of them offer.
#pragma once

#include "scenery/Builder.h"

namespace shell {

enum class Message { none = 1, emptyFields = 3, connectionError = 4, finalError = 5, refusal = 6 };

// The first three I/O errors offer another try; the fourth and every later one do not.
class RetryCounter {
public:
    Message countError() { return reintentos_++ > 3 ? Message::finalError : Message::connectionError; }

private:
    unsigned reintentos_ = 1;
};

class MessagePopup : public stage::Clip {
public:
    MessagePopup();

    void show(Message message) { gotoAndStop(static_cast<int>(message)); }
    Message message() const { return static_cast<Message>(currentFrame()); }

    // What that message's `cerrar_btn` does.
    void onClose(Message message, stage::Script action);
    void hideOnClose(Message message);

    // The work that a retry sends again, once its animation has run.
    stage::Script resend;
    void reIntentos();

private:
    std::vector<Message> hiddenOnClose_;
};

// Defines the clip classes `RetryButton` and `RetryAnimation`, which work for the popup that holds them.
void defineRetryClips(scenery::Builder& builder);

} // namespace shell
