/*
 * Keeps one line of text that is typed at its end, and draws as much of it as fits. New text from
 * setText and insertText passes through accepted, which filters and cuts it, into text_; refresh
 * then rebuilds the labels and the caret's place from text_. A tap arrives at beginEditing by way
 * of activate, insertText and deleteBackward change the text, and endEditing closes the session
 * and tells the delegate. The flag editing_ keeps a session from being opened or closed twice.
 */
#include "engine/widgets/EditBox.h"

#include "engine/actions/Actions.h"
#include "engine/base/Utf8.h"

namespace engine {
namespace {

/// Room between the box's left edge and its text.
constexpr float kTextInset = 6;
constexpr float kCaretGap = 1;
constexpr float kCaretBlinkSeconds = 0.5f;
constexpr std::string_view kMask = "\u2022";
constexpr std::u32string_view kPhoneSymbols = U"+*#-() ";

bool fits(InputMode mode, char32_t character) {
    // Control characters go first, whatever the mode: those below 0x20, line breaks and tabs among
    // them, and delete at 0x7f.
    if (character < 0x20 || character == 0x7f) return false;
    switch (mode) {
    case InputMode::Any: return true;
    // Both the plain space and the wide ideographic one, 0x3000, are refused.
    case InputMode::Email: return character != ' ' && character != 0x3000;
    case InputMode::Numeric: return character >= '0' && character <= '9';
    case InputMode::Phone:
        return (character >= '0' && character <= '9') || kPhoneSymbols.find(character) != std::u32string_view::npos;
    }
    return false;
}

KeyboardKind keyboardFor(InputMode mode) {
    switch (mode) {
    case InputMode::Any: return KeyboardKind::Any;
    case InputMode::Email: return KeyboardKind::Email;
    case InputMode::Numeric: return KeyboardKind::Numeric;
    case InputMode::Phone: return KeyboardKind::Phone;
    }
    return KeyboardKind::Any;
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string result;
    result.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) result += piece;
    return result;
}

}  // namespace

EditBox::EditBox() {
    textLabel_ = Label::create({}, textStyle(fontColor_));
    placeholderLabel_ = Label::create({}, textStyle(placeholderColor_));
    caret_ = Label::create("|", textStyle(fontColor_));
    for (const Ref<Label>& label : {textLabel_, placeholderLabel_, caret_}) {
        // Anchored at the left, so that refresh can place all three by their left edge at half the
        // box's height.
        label->setAnchorPoint(anchor::Left);
        addChild(label, 1);
    }
    caret_->setVisible(false);
}

EditBox::~EditBox() {
    keyboard().release(*this);
}

Ref<EditBox> EditBox::create(Size size, Ref<Node> background, Ref<Node> pressedBackground) {
    Ref<EditBox> box = make<EditBox>();
    box->setBackground(ControlState::Normal, std::move(background));
    if (pressedBackground) box->setBackground(ControlState::Highlighted, std::move(pressedBackground));
    box->setPreferredSize(size);
    // Comes after setPreferredSize, because refresh works out the room for the text from the
    // content size set there.
    box->refresh();
    return box;
}

TextStyle EditBox::textStyle(Color color) const {
    return {.size = fontSize_, .font = font_, .color = color, .align = HAlign::Left, .verticalAlign = VAlign::Center};
}

void EditBox::setText(std::string_view text) {
    // The argument may be a view of text_ itself, as from setMaxLength and setInputMode. That
    // holds because accepted builds a new string before text_ is assigned.
    text_ = accepted(text);
    refresh();
}

void EditBox::setPlaceholder(std::string_view placeholder) {
    placeholder_ = placeholder;
    refresh();
}

void EditBox::setPlaceholderFontColor(Color color) {
    placeholderColor_ = color;
    restyle();
}

void EditBox::setFont(std::string_view font, float size) {
    font_ = font;
    fontSize_ = size;
    restyle();
}

void EditBox::setFontColor(Color color) {
    fontColor_ = color;
    restyle();
}

void EditBox::setMaxLength(int characters) {
    // A negative length becomes 0, which means no limit. Setting the text again then cuts what is
    // already there.
    maxLength_ = std::max(characters, 0);
    setText(text_);
}

void EditBox::setInputMode(InputMode mode) {
    mode_ = mode;
    setText(text_);
}

void EditBox::setPassword(bool masked) {
    masked_ = masked;
    refresh();
}

const std::string& EditBox::getDisplayedText() const {
    return textLabel_->getString();
}

// Filters first and cuts afterwards, so refused characters use up none of the length: in numeric
// mode with a limit of 3, "1a2b34" becomes "1234" and then "123". The limit counts decoded
// characters, not bytes.
std::string EditBox::accepted(std::string_view typed) const {
    std::u32string characters = utf8::decode(typed);
    std::erase_if(characters, [this](char32_t character) { return !fits(mode_, character); });
    if (maxLength_ > 0 && characters.size() > static_cast<std::size_t>(maxLength_)) {
        characters.resize(static_cast<std::size_t>(maxLength_));
    }
    return utf8::encode(characters);
}

void EditBox::restyle() {
    textLabel_->setStyle(textStyle(fontColor_));
    placeholderLabel_->setStyle(textStyle(placeholderColor_));
    caret_->setStyle(textStyle(fontColor_));
    refresh();
}

void EditBox::refresh() {
    const Size size = getContentSize();
    // A box 180 wide leaves 168 for text, an inset of 6 on either side. A box narrower than both
    // insets gets a room of 0 rather than a negative one.
    const float room = std::max(size.width - 2 * kTextInset, 0.0f);
    const Point start{kTextInset, size.height / 2};

    std::string shown = masked_ ? repeated(kMask, utf8::length(text_)) : text_;
    // Typing goes on at the end, so that is the part to keep in sight.
    std::string_view visible = shown;
    while (!visible.empty() && textLabel_->measure(visible, fontSize_).width > room) {
        // Drops one whole character from the front, however many bytes it has, so the rest stays
        // valid UTF-8. The loop ends at the latest when nothing is left.
        visible.remove_prefix(utf8::prefix(visible, 1).size());
    }
    textLabel_->setString(visible);
    textLabel_->setPosition(start);

    placeholderLabel_->setString(placeholder_);
    placeholderLabel_->setPosition(start);
    // Goes by the text and not by what is visible, so a box too narrow for its text does not show
    // the placeholder instead.
    placeholderLabel_->setVisible(text_.empty());

    // Needs the label's new string, set above, as the caret stands just behind its width.
    caret_->setPosition(start + Point{visible.empty() ? 0 : textLabel_->getContentSize().width + kCaretGap, 0});
}

// Takes the place of running the button's handler: a tap on the box opens it for typing.
void EditBox::activate() {
    beginEditing();
}

void EditBox::beginEditing() {
    if (editing_) return;
    keyboard().focus(*this, keyboardFor(mode_));
    editing_ = true;
    caret_->setVisible(true);
    // Half a second shown and half a second hidden, until stopAllActions ends it.
    caret_->runAction(act::forever(
        act::sequence({act::delay(kCaretBlinkSeconds), act::hide(), act::delay(kCaretBlinkSeconds), act::show()})));
    if (delegate_) delegate_->editBoxEditingDidBegin(*this);
}

void EditBox::finishEditing() {
    if (!editing_) return;
    keyboard().release(*this);
    endEditing();
}

void EditBox::endEditing() {
    if (!editing_) return;
    // Cleared before the delegate is called, so that a delegate may open the box again from within
    // its call.
    editing_ = false;
    caret_->stopAllActions();
    caret_->setVisible(false);
    // The first call may drop the last reference to the box or change the delegate, so the box is
    // held through both calls and the delegate is tested again before the second.
    const Ref<EditBox> self = this;
    if (delegate_) delegate_->editBoxEditingDidEnd(*this);
    if (delegate_) delegate_->editBoxReturn(*this);
}

void EditBox::insertText(std::string_view text) {
    const std::string before = text_;
    // The whole text is checked again, not just the new piece, so the limit applies to the sum. In
    // a full box the addition is cut off, the text stays equal, and the delegate hears nothing.
    text_ = accepted(text_ + std::string(text));
    if (text_ == before) return;
    refresh();
    if (delegate_) delegate_->editBoxTextChanged(*this, text_);
}

void EditBox::deleteBackward() {
    if (text_.empty()) return;
    const std::size_t count = utf8::length(text_);
    // Keeps all characters but the last and resizes to their bytes: "aé" is 3 bytes and 2
    // characters, the first takes 1 byte, and "a" remains. The check for empty text keeps count -
    // 1 from wrapping round.
    text_.resize(utf8::prefix(text_, count - 1).size());
    refresh();
    if (delegate_) delegate_->editBoxTextChanged(*this, text_);
}

void EditBox::onExit() {
    // Off the stage nobody can see what is typed; the delegate may be going too, so it is not called.
    keyboard().release(*this);
    editing_ = false;
    caret_->stopAllActions();
    caret_->setVisible(false);
    ControlButton::onExit();
}

}  // namespace engine
