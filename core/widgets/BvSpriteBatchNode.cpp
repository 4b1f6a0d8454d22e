/*
 * Sets up three small container nodes, which differ mainly in what they hand down to their
 * children. The batch passes on opacity but not colour, the two-node container passes on both, and
 * the title banner switches on opacity. The last two lay out their children once, during init,
 * from the sizes found then.
 */
#include "core/widgets/BvSpriteBatchNode.h"

#include "core/toolbox/Screen.h"

namespace morvo {
namespace {

// The title banner, in points from the top of the screen; the banner overhangs both sides a little.
constexpr float kBannerOverhang = 40;
constexpr float kBannerBelowTop = 15;
constexpr float kTitleSize = 16;
constexpr Point kTitleFromTopLeft{64, -14};

}  // namespace

BvSpriteBatchNode::BvSpriteBatchNode() {
    setCascadeOpacity(true);
    setCascadeColor(false);
}

Ref<BvSpriteBatchNode> BvSpriteBatchNode::create(std::string_view textureFile) {
    Ref<BvSpriteBatchNode> batch = make<BvSpriteBatchNode>();
    batch->setTexture(textureFile);
    return batch;
}

Ref<TmNode> TmNode::createWithTwoNode(const Ref<Node>& first, const Ref<Node>& second) {
    Ref<TmNode> node = make<TmNode>();
    return node->initWithTwoNode(first, second) ? node : nullptr;
}

bool TmNode::initWithTwoNode(const Ref<Node>& first, const Ref<Node>& second) {
    setCascadeOpacity(true);
    setCascadeColor(true);
    // The size is set before the centre is taken from it: a first node of 80 by 40 puts both
    // children at {40, 20}.
    setContentSize(first ? first->getContentSize() : Size{});
    const Point centre{getContentSize().width * 0.5f, getContentSize().height * 0.5f};
    addChild(first, centre);
    addChild(second, centre);
    return true;
}

Ref<TitleBackgroundNode> TitleBackgroundNode::create(std::string_view title) {
    Ref<TitleBackgroundNode> node = make<TitleBackgroundNode>();
    return node->init(title) ? node : nullptr;
}

bool TitleBackgroundNode::init(std::string_view title) {
    setCascadeOpacity(true);
    const Size screen = visibleSize();
    const Ref<Sprite> banner = Sprite::create("banner_01.png");
    const float width = banner->getContentSize().width;
    // Stretches the width only. On a screen 320 wide the banner becomes 360, so a picture 180 wide
    // is scaled by 2; a picture without width keeps its scale, as it cannot be divided by.
    if (width > 0) banner->setScaleX((screen.width + kBannerOverhang) / width);
    addChild(banner, Point{screen.width * 0.5f, screen.height - kBannerBelowTop});
    if (!title.empty()) {
        const Ref<Label> label =
            Label::create(title, {.size = kTitleSize, .font = CodeUtility::getDefaultFontname(true)});
        // The left anchor makes x the start of the text, whatever its length. On a screen 480 high
        // the title stands at y 466.
        addChild(label, Point{kTitleFromTopLeft.x, screen.height + kTitleFromTopLeft.y}, anchor::Left);
    }
    return true;
}

}  // namespace morvo
