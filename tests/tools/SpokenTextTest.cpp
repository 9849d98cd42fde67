// What the speech engines are given to read.
#include "tools/sound/Lexicon.h"
#include "tools/sound/PlainText.h"

#include <gtest/gtest.h>

namespace tools {
namespace {

// Entries match whole words whatever their case, so "closet" and "Enclose" stay as they are.
// Longer entries win over shorter ones: "so close" and "close to" are entered as themselves to
// keep "close" from becoming "cloze" there, while "Close the" does become "cloze the".
TEST(SpokenTextTest, WrittenTextBecomesPlainAndRespelled) {
    Lexicon lexicon;
    lexicon.add("Lucía", "Looseea");
    lexicon.add("Mrs.", "Missiz");
    lexicon.add("close", "cloze");
    lexicon.add("so close", "so close");
    lexicon.add("close to", "close to");
    const std::pair<const char*, const char*> cases[] = {
        {"“It’s *Lucía’s*,” says Mrs. Muñoz.", "It's Looseea's, says Missiz Munyoz."},
        {"Close the closet. So close! Sit close to me. Enclose it.",
         "cloze the closet. so close! Sit close to me. Enclose it."},
        {"… She is ___ a hat… and a ___.", "She is, a hat, and a."},
        {"A hat. A cap. Press A now.", "a hat. a cap. Press A now."},
        {"¿It is 30°?\n$2.50 ☀", "It is 30 degrees? $2.50"}};
    for (const auto& [written, spoken] : cases)
        EXPECT_EQ(lexicon.respell(plainText(written)), spoken);
}

} // namespace
} // namespace tools
