// The platform's seven operations, below HTTP: a SOAP request goes in, an answer or a fault comes out.
#pragma once

#include "standin/Records.h"
#include "standin/Soap.h"

#include <mutex>
#include <string>
#include <string_view>

namespace standin {

// The locator only says where a pupil's school is; the school serves the other six operations.
enum class Endpoint { locator, school };

struct Reply {
    int status; // 200, or 500 with a fault
    std::string xml;
};

class Platform {
public:
    Platform(Records& records, std::string schoolUrl) : records_(records), schoolUrl_(std::move(schoolUrl)) {}

    // May be called from several threads.
    Reply answer(Endpoint endpoint, std::string_view xml);

private:
    using Operation = void (Platform::*)(const Parameters& in, Value out);
    static Operation operationAt(Endpoint endpoint, const std::string& name);

    void locate(const Parameters& in, Value out);
    void logIn(const Parameters& in, Value out);
    void checkSession(const Parameters& in, Value out);
    void logOut(const Parameters& in, Value out);
    void describeUnit(const Parameters& in, Value out);
    void recordTime(const Parameters& in, Value out);
    void recordResult(const Parameters& in, Value out);

    std::optional<Pupil> pupilInSession(const Parameters& in) const;
    Pupil pupilAtWork(const Parameters& in) const;

    Records& records_;
    std::string schoolUrl_;
    std::mutex mutex_;
};

} // namespace standin
