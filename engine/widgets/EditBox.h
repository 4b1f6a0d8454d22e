#pragma once

#include <string>

#include "engine/input/Keyboard.h"
#include "engine/widgets/ControlButton.h"

namespace engine {

class EditBox;

/// Hears what happens in an edit box. Each call has an empty default.
class EditBoxDelegate {
public:
    virtual void editBoxEditingDidBegin(EditBox&) {}

    /// Typing changed the text; setting it does not call this.
    virtual void editBoxTextChanged(EditBox&, const std::string& /*text*/) {}

    /// The keyboard has gone, by the enter key, the back key or another box; the return follows at once.
    virtual void editBoxEditingDidEnd(EditBox&) {}
    virtual void editBoxReturn(EditBox&) {}
    virtual ~EditBoxDelegate() = default;
};

/// What may be typed, and which keyboard the host shows for it. Line breaks and other control characters never go in.
enum class InputMode { Any, Email, Numeric, Phone };

/// A box of one line of text that a tap opens for typing: `EditBox::create({180, 24}, NineSlice::create("field.png"))`.
/// It shows the text, or its placeholder while it is empty; a long text shows its end.
class EditBox : public ControlButton, public TextReceiver {
public:
    EditBox();
    ~EditBox() override;

    static Ref<EditBox> create(Size size, Ref<Node> background, Ref<Node> pressedBackground = nullptr);

    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

    const std::string& getText() const { return text_; }

    /// Calls no delegate. What the input mode refuses is left out, and the text is cut to the longest allowed.
    void setText(std::string_view text);

    const std::string& getPlaceholder() const { return placeholder_; }
    void setPlaceholder(std::string_view placeholder);
    void setPlaceholderFontColor(Color color);

    void setFont(std::string_view font, float size);
    void setFontColor(Color color);

    /// The most characters the text may have; 0 for any number.
    void setMaxLength(int characters);
    int getMaxLength() const { return maxLength_; }

    void setInputMode(InputMode mode);
    InputMode getInputMode() const { return mode_; }

    /// A password box shows a dot for each character.
    void setPassword(bool masked);
    bool isPassword() const { return masked_; }

    /// The text as it is shown: masked, and without the start that the box has no room for.
    const std::string& getDisplayedText() const;

    bool isEditing() const { return editing_; }

    /// Opens and closes the keyboard, as a tap and the enter key do.
    void beginEditing();
    void finishEditing();

    void insertText(std::string_view text) override;
    void deleteBackward() override;
    void endEditing() override;

    void onExit() override;

protected:
    void activate() override;

private:
    std::string accepted(std::string_view typed) const;
    void restyle();
    void refresh();
    TextStyle textStyle(Color color) const;

    EditBoxDelegate* delegate_ = nullptr;
    Ref<Label> textLabel_;
    Ref<Label> placeholderLabel_;
    Ref<Label> caret_;
    std::string text_;
    std::string placeholder_;
    std::string font_{kRegularFont};
    float fontSize_ = 12;
    Color fontColor_ = kWhite;
    Color placeholderColor_{160, 160, 160};
    int maxLength_ = 0;
    InputMode mode_ = InputMode::Any;
    bool masked_ = false;
    bool editing_ = false;
};

}  // namespace engine
