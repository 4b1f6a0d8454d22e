/*
 * Fits a text to a box width by measuring it once without the box at the base font size and
 * scaling the font by the ratio of the widths. Creation, a new text and a new minimum all end in
 * `fit`, which starts again from the base size, so earlier shrinking does not add up.
 */
#include "core/widgets/AutoSizeLabel.h"

#include <cmath>

namespace morvo {

Ref<AutoSizeLabel> AutoSizeLabel::create(std::string_view text, std::string_view fontName, float fontSize, Size box,
                                         HAlign hAlign, VAlign vAlign) {
    return fitted<AutoSizeLabel>(text, fontName, fontSize, box, hAlign, vAlign);
}

Ref<AutoSizeLabel> AutoSizeLabel::create(std::string_view text, std::string_view fontName, float fontSize) {
    return create(text, fontName, fontSize, {}, HAlign::Center, VAlign::Top);
}

bool AutoSizeLabel::init(std::string_view text, std::string_view fontName, float fontSize, Size box, HAlign hAlign,
                         VAlign vAlign) {
    boxSize_ = box;
    baseFontSize_ = fontSize;
    setFontName(fontName);
    setAlignment(hAlign, vAlign);
    // The base class is called directly so that the text is fitted only once, by the next line.
    Label::setString(text);
    autoSizeToFit(kDefaultMinFontSize);
    return true;
}

void AutoSizeLabel::setString(std::string_view text) {
    Label::setString(text);
    fit();
}

void AutoSizeLabel::autoSizeToFit(float minimum) {
    minFontSize_ = minimum;
    fit();
}

// One computation from the width alone: a second measurement would make money labels, which re-fit every frame of a
// count, cost twice as much.
void AutoSizeLabel::fit() {
    // With the box still set, the content size would not be the text's natural size.
    setBox({});
    setFontSize(baseFontSize_);
    if (!getString().empty()) {
        const Size natural = getContentSize();
        if (natural.width > boxSize_.width) {
            // With base size 20, box width 100 and natural width 160, 2000 / 160.5 is cut to 12. A
            // zero box width gives 0, which is below the default minimum, so the base size stays.
            const float candidate = std::trunc(baseFontSize_ * boxSize_.width / (natural.width + 0.5f));
            if (candidate >= minFontSize_) setFontSize(candidate);
            fittedSize_ = boxSize_;
        } else {
            fittedSize_ = natural;
        }
    }
    setBox(boxSize_);
}

}  // namespace morvo
