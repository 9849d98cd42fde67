// A pupil as the platform knows them.
#pragma once

#include "standin/Password.h"
#include "standin/Progress.h"

#include <string>

namespace standin {

struct Pupil {
    int id = 0; // issued by the records
    std::string user;
    PasswordHash password;
    std::string name;
    std::string school;
    UnitAccess access = UnitAccess::inOrder;
    std::string message;  // HTML; empty for none
    std::string voiceUrl; // empty for none
};

} // namespace standin
