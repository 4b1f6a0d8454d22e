#pragma once

#include "core/Prelude.h"

namespace morvo {

/// A label with a fixed box whose font shrinks, in one step, until a text that is too wide fits the box's width, but
/// never below a minimum size. A zero box means no box.
class AutoSizeLabel : public Label {
public:
    static constexpr float kDefaultMinFontSize = 8;

    static Ref<AutoSizeLabel> create(std::string_view text, std::string_view fontName, float fontSize, Size box,
                                     HAlign hAlign = HAlign::Left, VAlign vAlign = VAlign::Top);
    /// Without a box the text is centred.
    static Ref<AutoSizeLabel> create(std::string_view text, std::string_view fontName, float fontSize);

    bool init(std::string_view text, std::string_view fontName, float fontSize, Size box, HAlign hAlign, VAlign vAlign);

protected:
    /// What the `create` of this class and its subclasses does.
    template <class Self>
    static Ref<Self> fitted(std::string_view text, std::string_view fontName, float fontSize, Size box, HAlign hAlign,
                            VAlign vAlign) {
        Ref<Self> label = make<Self>();
        return label->init(text, fontName, fontSize, box, hAlign, vAlign) ? label : nullptr;
    }

public:
    /// Every text starts again from the base font size.
    void setString(std::string_view text) override;

    /// Fits the text that is shown with a new minimum.
    void autoSizeToFit(float minimum);

    /// The box when the text had to be shrunk, otherwise the text's own size at the base font size; owners size the
    /// frame behind the text by it.
    Size getFittedSize() const { return fittedSize_; }
    Size getBoxSize() const { return boxSize_; }
    float getBaseFontSize() const { return baseFontSize_; }
    float getMinFontSize() const { return minFontSize_; }

private:
    void fit();

    Size boxSize_;
    Size fittedSize_;
    float baseFontSize_ = TextStyle{}.size;
    float minFontSize_ = kDefaultMinFontSize;
};

}  // namespace morvo
