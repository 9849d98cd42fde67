#include "stage/InputField.h"
#include "tests/stage/StageTest.h"

namespace tests {
namespace {

using namespace stage;
using testing::ElementsAre;

class Text : public StageTest {
protected:
    // Ten letters wide and two lines high.
    const TextStyle style{{{0, 0, 100, 50}, Align::left}, {20, false}};

    std::vector<std::string> linesOf(const std::string& text) {
        TextField field(metrics, style);
        field.setText(text);
        std::vector<std::string> lines;
        for (const Art& run : field.layout().runs)
            lines.push_back(std::get<TextArt>(run).text);
        return lines;
    }
    void press(Key key, bool shift = false) { stage.pressKey({key, shift}); }
};

TEST_F(Text, StaysInsideItsBox) {
    EXPECT_THAT(linesOf("one two three four"), ElementsAre("one two", "three four"));
    EXPECT_THAT(linesOf("a\nb"), ElementsAre("a", "b"));
    EXPECT_THAT(linesOf("abcdefghij "), ElementsAre("abcdefghij"));
    EXPECT_THAT(linesOf("abcdefghijklm"), ElementsAre("abcdefghij", "klm"));
    EXPECT_THAT(linesOf(std::string(100'000, 'x')), ElementsAre("xxxxxxxxxx", "xxxxxxx…"));
    EXPECT_THAT(linesOf("<b>*a*</b>"), ElementsAre("<b>*a*</b>"));
}

TEST_F(Text, ABlankStaysOnTheLineOfItsWord) {
    for (const auto& [text, first, second] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
             {"It is in ___.", "It is", "in ___."},     // a blank that closes its sentence keeps to the word before
             {"is ___ dress.", "is", "___ dress."},     // any other keeps to the word after it
             {"a b c d ___", "a b c", "d ___"},         // the last word, even without a stop
             {"ab __ c __.", "ab", "__ c __."},         // two blanks tie three words together
             {"abcdefghi ___.", "abcdefghi", "___."},   // and where they cannot fit, no word is broken
             {"x __ cdefgh __.", "x __", "cdefgh __."}, // words kept together that outgrow a line break once
             {"ab ___'s cd", "ab", "___'s cd"},         // the rest of a word after a blank leads on
             {"ab cd ___'s.", "ab", "cd ___'s."}}) {    // and then punctuation closes
        EXPECT_THAT(linesOf(text), ElementsAre(first, second)) << text;
    }
}

TEST_F(Text, ANameStaysWholeAndTheLastWordHasCompany) {
    for (const auto& [text, first, second] : std::initializer_list<std::tuple<const char*, const char*, const char*>>{
             {"one two three", "one", "two three"},  // the last word never stands alone
             {"is a cd. Ef", "is a", "cd. Ef"},      // nor does it after a sentence that ends
             {"a Abcd Ef gh", "a", "Abcd Ef gh"},    // a name's words stay together
             {"a Mrs. Cd ef", "a", "Mrs. Cd ef"},    // also after a title
             {"a b Unit 4 c", "a b", "Unit 4 c"},    // and with a number
             {"Ab Cd. Ef gh", "Ab Cd.", "Ef gh"},    // a stop ends a name
             {"Abcdefgh Ijk", "Abcdefgh", "Ijk"}}) { // where they cannot fit, no word is broken
        EXPECT_THAT(linesOf(text), ElementsAre(first, second)) << text;
    }
}

TEST_F(Text, HtmlGivesFormattingAndNothingElse) {
    TextField field(metrics, style);
    for (const auto& [html, text] : std::initializer_list<std::pair<const char*, const char*>>{
             {"<P>a  \n b</p><p>c<br/>d", "a b\nc\nd"},
             {"&iexcl;ni&#241;o &amp; &#x41;! &nope; 1 < 2", "¡niño & A! &nope; 1 < 2"},
             {"<img src='http://x/y'><a href='file:///'>link</a><script>run()</script>", "link"},
             {"</b></font>x<b", "x"}}) {
        field.setHtml(html);
        EXPECT_EQ(field.text(), text) << html;
    }

    const RichText spans = readHtml("<b>a<font color='#D2F3FF'>b</font></b>c", {{}, {20, false}, {}});
    ASSERT_EQ(spans.size(), 3U);
    EXPECT_TRUE(spans[1].font.bold && !spans[2].font.bold);
    EXPECT_EQ(spans[1].color, Color::parse("#D2F3FF"));
}

TEST_F(Text, AFieldIsEditedLikeAnyOther) {
    auto& field = root.emplace<InputField>(metrics, style);
    stage.typeText("unheard");
    click({5, 25});
    stage.typeText("añb\tc\n");
    press(Key::left);
    press(Key::left);
    press(Key::backspace);
    press(Key::del);
    EXPECT_EQ(field.text(), "ac");

    press(Key::home, true);
    press(Key::cut);
    press(Key::end);
    press(Key::paste);
    press(Key::paste);
    EXPECT_EQ(field.text(), "caa");

    runMs(1000);
    stage.pressPointer({11, 25});
    stage.releasePointer({90, 25});
    field.maxLength = 4;
    stage.typeText("😀éxyz");
    EXPECT_EQ(field.text(), "c😀éx");
}

TEST_F(Text, AHeldKeyGoesOnEditingButAHeldEnterAnswersOnce) {
    auto& field = root.emplace<InputField>(metrics, style);
    int answers = 0;
    field.onEnter = [&answers] { ++answers; };
    field.focus();
    stage.typeText("abcd");
    for (const Key key : {Key::backspace, Key::enter}) {
        press(key);
        stage.pressKey({.key = key, .repeat = true});
        stage.pressKey({.key = key, .repeat = true});
    }
    EXPECT_EQ(field.text(), "a");
    EXPECT_EQ(answers, 1);
}

TEST_F(Text, ADoubleClickSelectsAWordAndATripleClickAll) {
    auto& field = root.emplace<InputField>(metrics, style);
    field.setText("a hot day");
    const Point onHot{35, 25};
    for (int clicks = 0; clicks < 2; ++clicks)
        click(onHot);
    stage.typeText("cold");
    EXPECT_EQ(field.text(), "a cold day");

    // On the right half of a word's last letter, or its left half, still on the word and not the space beside it.
    for (const Point onColdsEnd : {Point{57, 25}, Point{53, 25}, Point{21, 25}}) {
        runMs(1000);
        for (int clicks = 0; clicks < 2; ++clicks)
            click(onColdsEnd);
        stage.typeText("warm");
        EXPECT_EQ(field.text(), "a warm day") << onColdsEnd.x;
        field.setText("a cold day");
    }

    runMs(1000);
    for (int clicks = 0; clicks < 3; ++clicks)
        click(onHot);
    stage.typeText("x");
    EXPECT_EQ(field.text(), "x");
}

TEST_F(Text, TabMovesOnAndASecretIsNeitherShownNorCopied) {
    const TextStyle below{{{0, 60, 100, 50}, Align::left}, {20, false}};
    auto& user = root.emplace<InputField>(metrics, style);
    auto& password = root.emplace<InputField>(metrics, below);
    password.secret = true;
    user.focus();
    press(Key::tab);
    stage.typeText("año");
    press(Key::selectAll);
    press(Key::copy);
    EXPECT_EQ(password.shownText(), "•••");
    EXPECT_EQ(window.clipboard(), "");
    press(Key::tab, true);
    EXPECT_TRUE(user.focused());
}

TEST_F(Text, NoKeyReachesWhatASolidCardCovers) {
    auto& user = root.emplace<InputField>(metrics, style);
    const TextStyle below{{{0, 60, 100, 50}, Align::left}, {20, false}};
    auto& password = root.emplace<InputField>(metrics, below);
    user.onEnter = note("enter");
    Node& listener = addBox(root, {200, 0, 100, 100});
    listener.on(Event::key, note("key"));
    Node& card = addBox(root, {-20, -20, 340, 75}); // over the first field and the listener's middle
    card.solid = true;

    user.focus();
    stage.typeText("a");
    press(Key::enter);
    press(Key::tab);
    stage.typeText("b");
    EXPECT_FALSE(user.focused());
    card.visible = false;
    user.focus();
    stage.typeText("c");
    press(Key::enter);
    EXPECT_EQ(user.text(), "c");
    EXPECT_EQ(password.text(), "b");
    EXPECT_THAT(log, ElementsAre("enter", "key"));
}

} // namespace
} // namespace tests
