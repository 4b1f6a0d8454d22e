/*
 * Drives an edit box with simulated taps, typed text and keys, then checks both the text it keeps
 * and the calls its delegate hears. The fixture places one box on the scene and hooks a recorder
 * to it, and the recorder's list of strings is what most event checks compare. A box has to be
 * tapped before typed text reaches it, and Enter or Back ends that editing. A second box reports
 * to the same recorder, so the order of events between the two boxes can be checked too.
 */
#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr Point kFirstAt{200, 200};
constexpr Point kSecondAt{200, 100};
constexpr Size kBoxSize{180, 24};

Ref<Node> box() {
    Ref<Node> node = Node::create();
    node->setContentSize(kBoxSize);
    return node;
}

// Puts the calls of the delegate into one list, so that a test can compare their order as well as
// their content.
struct Events final : EditBoxDelegate {
    void editBoxEditingDidBegin(EditBox& box) override { add(box, "begin"); }
    void editBoxTextChanged(EditBox& box, const std::string& text) override { add(box, "text " + text); }
    void editBoxEditingDidEnd(EditBox& box) override { add(box, "end"); }
    void editBoxReturn(EditBox& box) override { add(box, "return"); }

    void add(const EditBox& box, const std::string& event) {
        // Boxes share this recorder, so the one tagged 2 gets a prefix: its "begin" is stored as
        // "2: begin".
        seen.push_back(box.getTag() == 2 ? "2: " + event : event);
    }

    std::vector<std::string> seen;
};

/// The texts of the labels that show in a branch.
std::vector<std::string> shownTexts(const Node& node) {
    std::vector<std::string> texts;
    for (const Ref<Node>& child : node.getChildren()) {
        const auto* label = dynamic_cast<const Label*>(child.get());
        // The background box is a child as well, but it is no label and drops out here. Hidden and
        // empty labels are skipped, so a list with one entry proves that placeholder and text do
        // not show together.
        if (label && label->isVisible() && !label->getString().empty()) texts.push_back(label->getString());
    }
    return texts;
}

class EditBoxTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        first = scene().addChild(EditBox::create(kBoxSize, box()), kFirstAt);
        first->setDelegate(&events);
        first->setPlaceholder("Nickname");
    }

    Events events;
    EditBox* first = nullptr;
};

TEST_F(EditBoxTest, TypesUtf8AndTellsItsDelegate) {
    tap(kFirstAt);
    EXPECT_TRUE(first->isEditing());
    runtime::typeText("Dé");
    // One call gives one text event, even for several characters. The Backspace that follows takes
    // the whole two-byte "à" away, not just its last byte.
    runtime::typeText("jà");
    runtime::pressKey(Key::Backspace);
    runtime::pressKey(Key::Enter);
    // Enter has already ended the editing, so this letter must leave no event and no change in the
    // text.
    runtime::typeText("x");
    EXPECT_THAT(events.seen, testing::ElementsAre("begin", "text Dé", "text Déjà", "text Déj", "end", "return"));
    EXPECT_EQ(first->getText(), "Déj");
    EXPECT_FALSE(first->isEditing());

    // Setting the text tells nobody, and the back key closes the keyboard first.
    events.seen.clear();
    first->setText("Mei");
    tap(kFirstAt);
    runtime::pressKey(Key::Back);
    EXPECT_THAT(events.seen, testing::ElementsAre("begin", "end", "return"));
}

TEST_F(EditBoxTest, ShowsItsPlaceholderWhileEmptyAndDotsForAPassword) {
    EXPECT_THAT(shownTexts(*first), testing::ElementsAre("Nickname"));
    first->setText("abc");
    EXPECT_THAT(shownTexts(*first), testing::ElementsAre("abc"));
    // The mask applies to text that is already there. Three letters become three bullets, while
    // getText still returns the letters.
    first->setPassword(true);
    EXPECT_EQ(first->getText(), "abc");
    EXPECT_EQ(first->getDisplayedText(), "\u2022\u2022\u2022");
    EXPECT_THAT(shownTexts(*first), testing::ElementsAre("\u2022\u2022\u2022"));
    // The password mode is still on here, so this also shows that the placeholder is not turned
    // into dots.
    first->setText("");
    EXPECT_THAT(shownTexts(*first), testing::ElementsAre("Nickname"));
}

TEST_F(EditBoxTest, KeepsToItsInputModeAndLength) {
    struct Case {
        InputMode mode;
        int maxLength;
        std::string_view typed;
        std::string_view kept;
    };
    // The length counts characters, not bytes: a limit of 4 keeps four Japanese characters, which
    // take 12 bytes. A limit of 0 means none, as the eight letters of "twolines" show. Characters
    // the mode refuses are dropped one by one and typing goes on after them, so "12a3.5" becomes
    // "1235".
    const Case cases[] = {
        {InputMode::Any, 4, "日本語のテキスト", "日本語の"}, {InputMode::Any, 0, "two\nlines\t", "twolines"},
        {InputMode::Numeric, 0, "12a3.5", "1235"},           {InputMode::Phone, 0, "+886 (2) x", "+886 (2) "},
        {InputMode::Email, 0, "a b@c.tw", "ab@c.tw"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.typed);
        first->setText("");
        first->setInputMode(test.mode);
        first->setMaxLength(test.maxLength);
        tap(kFirstAt);
        // Types one character per call, as a keyboard would. The view moves on by the byte size of
        // the character, which is three for "日", so no character is cut in two.
        for (std::string_view rest = test.typed; !rest.empty();) {
            const std::string_view character = utf8::prefix(rest, 1);
            runtime::typeText(character);
            rest.remove_prefix(character.size());
        }
        // Ends the editing, so that the tap of the next case begins it anew.
        runtime::pressKey(Key::Enter);
        EXPECT_EQ(first->getText(), test.kept);
    }
    // Text that is set obeys the same rules.
    first->setText("555-1234");
    EXPECT_EQ(first->getText(), "555-1234");
    first->setInputMode(InputMode::Numeric);
    EXPECT_EQ(first->getText(), "5551234");
}

TEST_F(EditBoxTest, ALongTextShowsItsEnd) {
    const std::string text = "a rather long nickname that cannot fit";
    first->setText(text);
    const std::string shown = first->getDisplayedText();
    EXPECT_LT(shown.size(), text.size());
    EXPECT_TRUE(text.ends_with(shown));
    // The label that shows the text is expected to be the last child. Measuring with its own font
    // size checks the real width against the box.
    const auto* label = dynamic_cast<const Label*>(first->getChildren().back().get());
    ASSERT_NE(label, nullptr);
    EXPECT_LE(label->measure(shown, label->getFontSize()).width, kBoxSize.width);
}

TEST_F(EditBoxTest, TheFocusMovesFromBoxToBox) {
    EditBox* second = scene().addChild(EditBox::create(kBoxSize, box()), kSecondAt);
    second->setDelegate(&events);
    second->setTag(2);
    tap(kFirstAt);
    runtime::typeText("a");
    tap(kSecondAt);
    runtime::typeText("b");
    // The first box finishes completely, with "end" and "return", before the second one begins.
    EXPECT_THAT(events.seen, testing::ElementsAre("begin", "text a", "end", "return", "2: begin", "2: text b"));

    // A box that leaves the stage lets the keyboard go without a word.
    events.seen.clear();
    // The second box is still being edited when it goes. Its plain pointer is not used after this,
    // and the typed "c" must not fall back to the first box.
    second->removeFromParent();
    runtime::typeText("c");
    runtime::pressKey(Key::Enter);
    EXPECT_TRUE(events.seen.empty());
    EXPECT_EQ(first->getText(), "a");
}

}  // namespace
