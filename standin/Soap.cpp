/*
 * Reads SOAP 1.1 requests and writes answers and faults with pugixml, which does not resolve
 * namespaces, so prefixes are looked up here by hand. The constructor of SoapRequest checks the
 * envelope, the body and the operation's namespace; parameters are checked later, as they are
 * asked for, and what is missing or malformed throws BadRequest. Parameters and Value are only
 * handles into the document that a SoapRequest or SoapAnswer owns, so they must not outlive it.
 */
#include "standin/Soap.h"

#include <charconv>
#include <sstream>

namespace standin {
namespace {

constexpr const char* kEnvelopeNamespace = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* kServiceNamespace = "urn:wssUvo";

// "soap:Body" gives "Body". Without a colon, find returns npos, and npos + 1 wraps round to 0, so
// the whole name comes back.
std::string localName(pugi::xml_node element) {
    const std::string name = element.name();
    return name.substr(name.find(':') + 1);
}

// Walks outwards from the element, so the nearest declaration wins: for "soap:Body" it looks for
// xmlns:soap on the body, then on the envelope. An undeclared prefix or a null element gives an
// empty string, which matches neither namespace constant.
std::string namespaceOf(pugi::xml_node element) {
    const std::string name = element.name();
    const auto colon = name.find(':');
    const std::string declaration = colon == std::string::npos ? "xmlns" : "xmlns:" + name.substr(0, colon);
    for (; element; element = element.parent())
        if (const pugi::xml_attribute found = element.attribute(declaration.c_str()))
            return found.value();
    return {};
}

pugi::xml_node envelopePart(pugi::xml_node parent, const std::string& name) {
    for (pugi::xml_node child : parent.children())
        if (localName(child) == name && namespaceOf(child) == kEnvelopeNamespace)
            return child;
    throw BadRequest("The request has no SOAP 1.1 " + name);
}

// Reading must end exactly at the end of the text, so "12a" and "12 " are refused, as are "", "-1"
// and a number too large for an int.
int wholeNumber(const std::string& text, const std::string& name) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, number);
    if (read.ec != std::errc() || read.ptr != end || number < 0)
        throw BadRequest(name + " is not a whole number");
    return number;
}

// No header goes before the body: the course takes the envelope's first child for it.
pugi::xml_node startBody(pugi::xml_document& document) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node envelope = document.append_child("soap:Envelope");
    envelope.append_attribute("xmlns:soap") = kEnvelopeNamespace;
    return envelope.append_child("soap:Body");
}

std::string written(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

} // namespace

Parameters Parameters::group(const char* name) const {
    if (const pugi::xml_node child = element_.child(name))
        return Parameters(child);
    throw BadRequest(std::string(name) + " is missing");
}

// An element that is there but empty gives "", while a missing one throws. For number() both are
// errors.
std::string Parameters::text(const char* name) const {
    return group(name).element_.text().get();
}

int Parameters::number(const char* name) const {
    return wholeNumber(text(name), name);
}

std::string Parameters::textAttribute(const char* name) const {
    if (const pugi::xml_attribute attribute = element_.attribute(name))
        return attribute.value();
    throw BadRequest(std::string(name) + " is missing");
}

int Parameters::numberAttribute(const char* name) const {
    return wholeNumber(textAttribute(name), name);
}

SoapRequest::SoapRequest(std::string_view xml) {
    // pugixml drops a document type unless told to keep it, and the check below could not find it.
    // The whitespace option keeps text made of spaces alone when it is all that an element holds,
    // but not the indentation between elements.
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_doctype | pugi::parse_ws_pcdata_single;
    if (!document_.load_buffer(xml.data(), xml.size(), kOptions))
        throw BadRequest("The request is not well-formed XML");
    if (document_.find_child([](pugi::xml_node node) { return node.type() == pugi::node_doctype; }))
        throw BadRequest("A request may not carry a DTD");
    // An empty body leaves call_ null; its namespace is then empty, and the next check refuses it.
    call_ = envelopePart(envelopePart(document_, "Envelope"), "Body").first_child();
    if (namespaceOf(call_) != kServiceNamespace)
        throw BadRequest(std::string("The body holds no operation of ") + kServiceNamespace);
}

std::string SoapRequest::operation() const {
    return localName(call_);
}

void Value::set(const std::string& text) {
    element_.text().set(text.c_str());
}

// Returns this same element, so chained calls write siblings in the order of the calls. To go a
// level deeper, use group, which returns the new child.
Value& Value::add(const char* name, const std::string& text) {
    group(name).set(text);
    return *this;
}

Value& Value::add(const char* name, int number) {
    return add(name, std::to_string(number));
}

Value Value::group(const char* name) {
    return Value(element_.append_child(name));
}

SoapAnswer::SoapAnswer(const std::string& operation) {
    pugi::xml_node response = startBody(document_).append_child(("uvo:" + operation + "Response").c_str());
    response.append_attribute("xmlns:uvo") = kServiceNamespace;
    returned_ = response.append_child("return");
}

std::string SoapAnswer::xml() const {
    return written(document_);
}

std::string soapFault(const std::string& culprit, const std::string& reason) {
    pugi::xml_document document;
    // The prefix in the fault code's text is the one that startBody declares on the envelope, so
    // the two must change together.
    Value(startBody(document)).group("soap:Fault").add("faultcode", "soap:" + culprit).add("faultstring", reason);
    return written(document);
}

} // namespace standin
