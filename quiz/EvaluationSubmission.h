// Reports a finished quiz: first the result, then the time. The quiz plays on only when both have been answered.
#pragma once

#include "quiz/AnswerRecord.h"
#include "quiz/Chronometer.h"
#include "shell/api/MessagePopup.h"
#include "shell/api/ShellApi.h"
#include "shell/api/SoapCall.h"

namespace quiz {

class EvaluationSubmission {
public:
    struct Attempt {
        shell::ModuleContext module;
        Chronometer chronometer;
        AnswerRecords records;
        std::string nombrepaso;
    };

    // Sends at once. The quiz stands on its final frame, where it shows `popMensajes` and the clip `envio`.
    // `saved` hears whether the answers are saved: false as the first send goes out and at each failure, true once
    // both requests were answered.
    EvaluationSubmission(stage::Clip& quiz, Attempt attempt, std::function<void(bool saved)> saved);

    // From the first send until both requests were answered or the failure is final: a request is out, or a retry
    // offered or running may still save the answers, which leaving would lose.
    bool holdsAnswers() const { return holds_; }

private:
    void saveEvaluacion();
    void guardarAvance();
    void send(const shell::SoapRequest& request, stage::Script accepted);
    void fail(shell::Message message);

    stage::Clip& quiz_;
    Attempt attempt_;
    std::function<void(bool saved)> saved_;
    long Ttotal_; // a retry does not add to it
    shell::RetryCounter reintentos_;
    bool holds_ = true;
    shell::SoapCall call_{quiz_, shell::SoapCall::Reports::written};
};

} // namespace quiz
