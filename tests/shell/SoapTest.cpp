/*
 * Checks the text of the requests sent to the platform and the reading of its answers. Requests
 * must stay well formed whatever the pupil types. Answers are built here in several encodings and
 * must give the same values, while broken ones must throw. The last tests cover how a single value
 * is read as a number or as a web address.
 */
#include "shell/api/SoapAnswer.h"
#include "shell/api/SoapRequest.h"

#include <gtest/gtest.h>

namespace tests {
namespace {

using namespace shell;

TEST(SoapRequest, IsTheEnvelopeThatThePlatformExpectsWhateverWasTyped) {
    // The bytes \x01 and \xFF cannot stand in the XML text, so each becomes one replacement
    // character, while the valid ñ after them stays. An empty value still writes its element.
    EXPECT_EQ(SoapRequest("login").with("usuario", "a<b>&\x01\xFFñ").with("clave", "").text(),
              R"(<soapenv:Envelope xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
              R"(xmlns:xsd="http://www.w3.org/2001/XMLSchema" )"
              R"(xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:urn="urn:wssUvo">)"
              R"(<soapenv:Header/><soapenv:Body>)"
              R"(<urn:login soapenv:encodingStyle="http://schemas.xmlsoap.org/soap/encoding/">)"
              R"(<usuario xsi:type="xsd:string">a&lt;b&gt;&amp;��ñ</usuario><clave xsi:type="xsd:string"></clave>)"
              R"(</urn:login></soapenv:Body></soapenv:Envelope>)");
}

std::string envelope(const std::string& fields) {
    // The comment, line breaks and indentation around the fields must not be taken for values.
    return "<S:Envelope xmlns:S='x'>\n <!-- c -->\n <S:Body>\n  <n:r>\n   <return>\n    " + fields +
           "\n   </return>\n  </n:r>\n </S:Body>\n</S:Envelope>";
}

std::string utf16(std::string_view latin1) {
    // Writes the little-endian byte order mark and then a zero byte after each letter. This works
    // for Latin-1 alone, whose codes equal their bytes: \xF1 becomes F1 00, which is ñ.
    std::string wide = "\xFF\xFE";
    for (const char letter : latin1)
        wide += {letter, '\0'};
    return wide;
}

TEST(SoapAnswer, IsReadFromAnyOrdinaryServer) {
    const std::string nil = "<a xsi:nil='true'/>";
    for (const std::string& body : {
             // Where a literal is cut after \xF1, the cut is needed: the letter a that follows
             // would otherwise be read as one more hex digit.
             envelope(nil + "<b>Peña</b>"),
             "\xEF\xBB\xBF<?xml version='1.0' encoding='UTF-8'?>\n" + envelope(nil + "\n <b>Pe&#241;a</b>"),
             "<?xml version='1.0' encoding='ISO-8859-1'?>" + envelope(nil + "<b>Pe\xF1"
                                                                            "a</b>"),
             "<?xml version='1.0' encoding='windows-1252'?>" + envelope(nil + "<b>Pe\xF1"
                                                                              "a</b>"),
             utf16("<?xml version='1.0' encoding='UTF-16'?>" + envelope(nil + "<b>Pe\xF1"
                                                                              "a</b>")),
             envelope(nil + "<?pi?><b>P<![CDATA[eñ]]>a</b>"),
         }) {
        const SoapAnswer answer(body);
        EXPECT_EQ(answer.response()[0].value(0), "") << body;
        EXPECT_EQ(answer.response()[0].value(1), "Peña") << body;
        // A field past the last one is absent, not empty like the nil field at index 0. The module
        // rules depend on that difference.
        EXPECT_EQ(answer.response()[0].value(2), std::nullopt) << body;
    }
}

TEST(SoapAnswer, IsRefusedWhenItIsBrokenOrNotToBeTrusted) {
    // The tags are balanced, so the depth of 50,000 levels is the only reason left to refuse this
    // answer.
    std::string deep;
    for (int level = 0; level < 50'000; ++level)
        deep.insert(deep.size(), "<a>");
    for (int level = 0; level < 50'000; ++level)
        deep.insert(deep.size(), "</a>");
    for (const std::string& body :
         {std::string(), std::string("Service unavailable"), std::string("<e><Body/></e>"), envelope("<a>"),
          "<!DOCTYPE e [<!ENTITY x 'y'>]>" + envelope("&x;"), envelope(deep)})
        EXPECT_THROW(SoapAnswer(body).response(), UnreadableAnswer) << body.substr(0, 60);
}

TEST(PlatformValue, ReadsAsANumber) {
    // Spaces, a leading zero and a decimal point are accepted, but the whole text must be the
    // number: "13" and "1x" do not read as 1.
    for (const char* yes : {"1", " 1\n", "01", "1.0"})
        EXPECT_TRUE(readsAs(yes, 1)) << yes;
    for (const char* no : {"", "true", "13", "1x", "0"})
        EXPECT_FALSE(readsAs(no, 1)) << no;
    // Empty text counts as 0, but an absent value or a word does not.
    EXPECT_TRUE(readsAs("", 0));
    EXPECT_FALSE(readsAs("no", 0));
    EXPECT_FALSE(readsAs(std::nullopt, 0));
}

TEST(PlatformValue, IsAnAddressOnlyOnTheWeb) {
    // The surrounding space is dropped and the scheme matches in capitals, yet the address keeps
    // its own spelling.
    EXPECT_EQ(webAddress("\n HTTPS://a.example/x?y=1 "), "HTTPS://a.example/x?y=1");
    for (const char* other :
         {"", "0", "file:///etc/passwd", "ftp://a", "http://", "https:///x", "https://a b", "x http://a"})
        EXPECT_EQ(webAddress(other), std::nullopt) << other;
}

} // namespace
} // namespace tests
