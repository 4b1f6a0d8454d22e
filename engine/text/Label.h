#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/Alignment.h"
#include "engine/text/TextLayout.h"

namespace engine {

inline constexpr std::string_view kRegularFont = "Sans";
inline constexpr std::string_view kBoldFont = "Sans:Bold";

struct AtlasGlyph;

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

/// UTF-8 text, anchored at its centre. Its content size is right as soon as anything is set: laying text out needs only
/// the fonts' advances, and glyphs are rasterised when they are first drawn, at the screen's own resolution.
class Label : public Node {
public:
    Label();
    static Ref<Label> create(std::string_view text, const TextStyle& style);

    const std::string& getString() const { return text_; }
    virtual void setString(std::string_view text);

    /// The colour is the node's own, as `setColor` sets it.
    void setStyle(const TextStyle& style);
    float getFontSize() const { return fontSize_; }
    void setFontSize(float points);
    const std::string& getFontName() const { return fontName_; }
    void setFontName(std::string_view name);
    Size getBox() const { return box_; }
    void setBox(Size box);
    HAlign getAlignment() const { return align_; }
    VAlign getVerticalAlignment() const { return verticalAlign_; }
    void setAlignment(HAlign align, VAlign verticalAlign);
    float getStrokeWidth() const { return strokeWidth_; }
    Color getStrokeColor() const { return strokeColor_; }
    /// A width of 0 draws no stroke. The stroke grows the text by its width on every side.
    void setStroke(Color color, float width);

    /// The size of a text in this label's font and stroke at `fontSize`, broken only at line feeds.
    Size measure(std::string_view text, float fontSize) const;

    /// Where the text really stands inside the content, which a box may make larger.
    Rect getTextRect() const { return textRect_; }
    int getLineCount() const { return block_.lineCount; }

    /// The glyphs in their places, in points from the lower left corner of the text rectangle less its stroke.
    const TextBlock& getLayout() const { return block_; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// A glyph's picture over its place in the content, in points.
    struct GlyphSprite {
        const AtlasGlyph* image = nullptr;
        Rect place;
        bool isStroke = false;
    };

    void layOut();
    void buildSprites(float pixelsPerPoint);
    void addSprites(float pixelsPerPoint, float strokePixels);

    std::string text_;
    std::u32string characters_;
    std::string fontName_{kRegularFont};
    Font* font_ = nullptr;
    float fontSize_ = TextStyle{}.size;
    Size box_;
    HAlign align_ = TextStyle{}.align;
    VAlign verticalAlign_ = TextStyle{}.verticalAlign;
    float strokeWidth_ = 0;
    Color strokeColor_ = kBlack;

    TextBlock block_;
    Rect textRect_;

    /// What was drawn last, kept until the text, its look or the screen's resolution changes.
    std::vector<GlyphSprite> sprites_;
    float spritesPixelsPerPoint_ = 0;
};

}  // namespace engine
