// SOAP 1.1 as the platform speaks it: a request read by element name, an answer or a fault written in order.
#pragma once

#include <pugixml.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace standin {

// A request that the platform cannot read or will not serve. It is answered with a SOAP fault.
class BadRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An element of a request. Asking for what it does not hold throws BadRequest.
class Parameters {
public:
    explicit Parameters(pugi::xml_node element) : element_(element) {}

    Parameters group(const char* name) const;
    auto groups(const char* name) const { return element_.children(name); }
    std::string text(const char* name) const;
    int number(const char* name) const; // whole and not negative
    std::string textAttribute(const char* name) const;
    int numberAttribute(const char* name) const;

private:
    pugi::xml_node element_;
};

class SoapRequest {
public:
    explicit SoapRequest(std::string_view xml); // throws BadRequest

    std::string operation() const;
    Parameters parameters() const { return Parameters(call_); }

private:
    pugi::xml_document document_;
    pugi::xml_node call_;
};

// An element of an answer. The course reads by position, so the order of the fields is the contract.
class Value {
public:
    explicit Value(pugi::xml_node element) : element_(element) {}

    void set(const std::string& text);
    Value& add(const char* name, const std::string& text);
    Value& add(const char* name, int number); // a flag too: 1 or 0
    Value group(const char* name);

private:
    pugi::xml_node element_;
};

class SoapAnswer {
public:
    explicit SoapAnswer(const std::string& operation);

    Value returned() { return Value(returned_); }
    std::string xml() const;

private:
    pugi::xml_document document_;
    pugi::xml_node returned_;
};

// `culprit` is "Client" or "Server".
std::string soapFault(const std::string& culprit, const std::string& reason);

} // namespace standin
