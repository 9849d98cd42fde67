// The envelope of one request to the platform.
#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

namespace shell {

// The text with every character that XML cannot carry replaced, so that a request is always well-formed.
std::string xmlSafe(std::string_view text);

class SoapRequest {
public:
    explicit SoapRequest(const std::string& operation);

    SoapRequest& with(const char* parameter, std::string_view value);
    // An empty parameter, for one that holds elements.
    pugi::xml_node addParameter(const char* name);
    std::string text() const;

private:
    pugi::xml_document document_;
    pugi::xml_node operation_;
};

} // namespace shell
