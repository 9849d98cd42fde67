// An answer of the platform. It is read by the position of its elements, never by their names.
#pragma once

#include "shell/api/PlatformValue.h"

#include <pugixml.hpp>

#include <exception>

namespace shell {

// The text is no XML, is not to be trusted, or lacks an element that the reading must go into.
class UnreadableAnswer : public std::exception {};

// An element or a text of an answer, valid as long as that answer.
class SoapValue {
public:
    explicit SoapValue(pugi::xml_node node) : node_(node) {}

    std::vector<SoapValue> children() const;
    // A child to read further into.
    SoapValue operator[](std::size_t position) const;
    // A child at the last level, which may be absent.
    PlatformValue value(std::size_t position) const;
    // For an element that holds elements, their markup.
    std::string text() const;

private:
    pugi::xml_node node_;
};

class SoapAnswer {
public:
    explicit SoapAnswer(std::string body);

    bool isFault() const;
    // The body's first child. Its own first child is the return value.
    SoapValue response() const { return SoapValue(document_.document_element())[0][0]; }

private:
    pugi::xml_document document_;
};

} // namespace shell
