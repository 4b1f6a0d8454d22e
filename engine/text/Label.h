#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

inline constexpr std::string_view kRegularFont = "Sans";
inline constexpr std::string_view kBoldFont = "Sans:Bold";

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// Everything about a label but its text: `{.size = 18, .font = kBoldFont, .color = kGold}`.
struct TextStyle {
    float size = 12;
    std::string_view font = kRegularFont;
    Color color = kWhite;
    /// A width makes the text wrap; a side that is 0 follows the text.
    Size box = {};
    HAlign align = HAlign::Center;
    VAlign verticalAlign = VAlign::Top;
    float strokeWidth = 0;
    Color strokeColor = kBlack;
};

/// UTF-8 text, anchored at its centre. Its content size is right as soon as anything is set.
class Label : public Node {
public:
    Label();
    static Ref<Label> create(std::string_view text, const TextStyle& style);

    const std::string& getString() const;
    virtual void setString(std::string_view text);

    void setStyle(const TextStyle& style);
    float getFontSize() const;
    void setFontSize(float points);
    void setFontName(std::string_view name);
    Size getBox() const;
    void setBox(Size box);
    void setAlignment(HAlign align, VAlign verticalAlign);
    void setStroke(Color color, float width);

    /// The size of a text in this label's font at `fontSize`, without wrapping.
    Size measure(std::string_view text, float fontSize) const;

    /// Where the text really stands inside the content, which a box may make larger.
    Rect getTextRect() const;
};

}  // namespace engine
