/*
 * Builds the envelope as a pugixml tree and writes it out as text. The constructor leaves
 * `operation_` at the element inside the Body, under which parameters are appended in the order of
 * the calls.
 */
#include "shell/api/SoapRequest.h"

#include "stage/Utf8.h"

#include <algorithm>
#include <sstream>

namespace shell {

std::string xmlSafe(std::string_view text) {
    const auto forbidden = [](char32_t point) {
        return (point < U' ' && point != U'\t' && point != U'\n' && point != U'\r') || point == 0xFFFE ||
               point == 0xFFFF;
    };
    std::u32string points = stage::utf8::decode(text);
    std::ranges::replace_if(points, forbidden, stage::utf8::kReplacement);
    return stage::utf8::encode(points);
}

SoapRequest::SoapRequest(const std::string& operation) {
    pugi::xml_node envelope = document_.append_child("soapenv:Envelope");
    // The prefixes used further on, as in `xsi:type` and `urn:`, must be declared here for those
    // names to resolve.
    envelope.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    envelope.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    envelope.append_attribute("xmlns:soapenv") = "http://schemas.xmlsoap.org/soap/envelope/";
    envelope.append_attribute("xmlns:urn") = "urn:wssUvo";
    envelope.append_child("soapenv:Header");
    operation_ = envelope.append_child("soapenv:Body").append_child(("urn:" + operation).c_str());
    operation_.append_attribute("soapenv:encodingStyle") = "http://schemas.xmlsoap.org/soap/encoding/";
}

pugi::xml_node SoapRequest::addParameter(const char* name) {
    pugi::xml_node parameter = operation_.append_child(name);
    parameter.append_attribute("xsi:type") = "xsd:string";
    return parameter;
}

SoapRequest& SoapRequest::with(const char* parameter, std::string_view value) {
    // `c_str` would end the value at a zero character, but `xmlSafe` has replaced those. pugixml
    // escapes `&` and `<` when it saves.
    addParameter(parameter).text() = xmlSafe(value).c_str();
    return *this;
}

std::string SoapRequest::text() const {
    std::ostringstream text;
    // The raw format adds no line breaks or indentation between the elements.
    document_.save(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return text.str();
}

} // namespace shell
