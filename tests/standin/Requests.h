// Requests as the course writes them, and answers as it reads them: by position.
#pragma once

#include <pugixml.hpp>

#include <initializer_list>
#include <string>
#include <utility>

namespace standin::requests {

// Values go in unescaped, which lets one call nest inside another; plain text with & or < must
// come escaped.
inline std::string elements(std::initializer_list<std::pair<std::string, std::string>> values) {
    std::string xml;
    for (const auto& [name, value] : values)
        xml.append("<").append(name).append(">").append(value).append("</").append(name).append(">");
    return xml;
}

// Parameters are written in the order given, without names being checked, so a test can also build
// a call that must be refused.
inline std::string call(const std::string& operation,
                        std::initializer_list<std::pair<std::string, std::string>> parameters) {
    return "<soapenv:Envelope xmlns:soapenv='http://schemas.xmlsoap.org/soap/envelope/' xmlns:urn='urn:wssUvo'>"
           "<soapenv:Header/>" +
           elements({{"soapenv:Body", elements({{"urn:" + operation, elements(parameters)}})}}) + "</soapenv:Envelope>";
}

// The text at these positions below the return value.
inline std::string valueAt(const std::string& answer, std::initializer_list<int> positions = {}) {
    pugi::xml_document document;
    document.load_string(answer.c_str());
    // Goes from the envelope through its body and the response to the return value.
    pugi::xml_node node = document.document_element().first_child().first_child().first_child();
    for (int position : positions)
        for (node = node.first_child(); position > 0; --position)
            node = node.next_sibling();
    return node ? node.text().get() : "(absent)";
}

} // namespace standin::requests
