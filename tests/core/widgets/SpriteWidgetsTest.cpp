/*
 * Checks the sprite widgets that pass colour and opacity on to their children or arrange the nodes
 * given to them. Some walk their children when they are tinted, while the batch relies on the
 * cascade flags of the node tree, where a child's displayed value is worked out from its own and
 * its ancestors'. The remaining tests look at child order, size and position. They run without
 * waiting, so the effects have to be there as soon as the setters return.
 */
#include "core/widgets/BvSprite.h"
#include "core/widgets/BvSpriteBatchNode.h"
#include "tests/support/EngineTest.h"

using namespace morvo;

namespace {

class SpriteWidgetsTest : public support::EngineTest {};

constexpr Color kGrey{150, 150, 150};

TEST_F(SpriteWidgetsTest, TintingAFrameTintsItsLabelAndSkipsPlainNodes) {
    Ref<Label> title = Label::create("OK", {});
    Ref<BvScale9Sprite> button = BvScale9Sprite::createWithSpriteFrameNameNode("btn.png", title, {0, 2}, {100, 30});
    Ref<Node> plain = Node::create();
    Ref<Sprite> badge = Sprite::createSolid({4, 4});
    // The plain node is added before the badge on purpose: a walk that stopped at a node without
    // colour would leave the badge untinted.
    button->addChild(plain);
    button->addChild(badge);

    // The title sits at the centre of the frame, (50, 15), moved by the given offset of (0, 2).
    EXPECT_EQ(title->getPosition(), (Point{50, 17}));
    button->setColor(kGrey);
    button->setOpacity(100);
    EXPECT_EQ(title->getColor(), kGrey);
    EXPECT_EQ(title->getOpacity(), 100);
    EXPECT_EQ(plain->getColor(), kWhite) << "a plain node has no colour of its own";
    EXPECT_EQ(badge->getColor(), kGrey) << "the walk goes on past the plain node";

    // With this flag set, a new colour for the button no longer reaches the title, which keeps its
    // grey.
    button->setHaveCustomColor(true);
    button->setColor(kBlack);
    EXPECT_EQ(title->getColor(), kGrey);
}

TEST_F(SpriteWidgetsTest, AChildPictureFollowsTheGivenLookOrIsMadeOnDemand) {
    Ref<BvSprite> tag = BvSprite::createWithSpriteFrameName("tag.png", "star.png", {1, -1}, Color{255, 0, 0}, 128);
    ASSERT_TRUE(tag->getChildSprite());
    EXPECT_EQ(tag->getChildSprite()->getColor(), (Color{255, 0, 0}));
    EXPECT_EQ(tag->getChildSprite()->getOpacity(), 128);

    Ref<BvSprite> face = BvSprite::createWithSpriteFrameName("face.png");
    // Without a second frame name no child is made, so callers have to expect null until a display
    // frame is set.
    EXPECT_FALSE(face->getChildSprite());
    EXPECT_TRUE(face->getChildren().empty());
    face->setBvSpriteDisplayFrame("icon.png", 0.5f);
    ASSERT_TRUE(face->getChildSprite());
    EXPECT_EQ(face->getChildSprite()->getPosition(), face->getContentSize().center());
    EXPECT_EQ(face->getChildSprite()->getScaleX(), 0.5f);
    // The scale replaces the earlier one and is not multiplied with it: the child ends at 2, not
    // at 0.5 * 2 = 1.
    face->setBvSpriteDisplayFrame("icon2.png", 2);
    EXPECT_EQ(face->getChildren().size(), 1u) << "the second frame goes into the same child";
    EXPECT_EQ(face->getChildSprite()->getScaleX(), 2);
}

TEST_F(SpriteWidgetsTest, ABatchFadesWithItsParentButTakesColourOnlyWhenAsked) {
    Ref<Node> parent = Node::create();
    parent->setCascadeOpacity(true);
    parent->setCascadeColor(true);
    parent->setOpacity(128);
    Ref<BvSpriteBatchNode> batch = BvSpriteBatchNode::create("game/chips.png");
    Ref<Sprite> chip = Sprite::createSolid({4, 4});
    batch->addChild(chip);
    parent->addChild(batch);

    EXPECT_EQ(chip->getDisplayedOpacity(), 128);
    batch->setOpacity(128);
    // The two opacities multiply: 128 * 128 / 255 is 64 after rounding down.
    EXPECT_EQ(chip->getDisplayedOpacity(), 64);

    batch->setColor(kGrey);
    EXPECT_EQ(chip->getDisplayedColor(), kWhite) << "a fresh batch keeps its colour to itself";
    // Switching the cascade on applies the colour already set, so the chip turns grey without
    // another setColor.
    batch->setCascadeColor(true);
    EXPECT_EQ(chip->getDisplayedColor(), kGrey);
}

TEST_F(SpriteWidgetsTest, ATwoNodeHolderIsSizedByItsFirstNode) {
    Ref<Sprite> picture = Sprite::createSolid({40, 20});
    Ref<Label> count = Label::create("3", {});
    Ref<TmNode> holder = TmNode::createWithTwoNode(picture, count);
    EXPECT_EQ(holder->getContentSize(), (Size{40, 20}));
    // The second node is placed in the middle of the first, whose size is 40 by 20.
    EXPECT_EQ(count->getPosition(), (Point{20, 10}));
    EXPECT_EQ(holder->getChildren().back(), count) << "the second is drawn above";
    EXPECT_TRUE(holder->cascadesOpacity());

    Ref<Label> alone = Label::create("new", {});
    // A missing first node is allowed: the holder then has no size, so its middle, where the
    // second node goes, is the origin.
    Ref<TmNode> empty = TmNode::createWithTwoNode(nullptr, alone);
    EXPECT_EQ(empty->getContentSize(), Size{});
    EXPECT_EQ(alone->getPosition(), Point{});
}

TEST_F(SpriteWidgetsTest, ATitleBannerSpansTheScreenAndHoldsItsTitle) {
    EXPECT_EQ(TitleBackgroundNode::create()->getChildren().size(), 1u);

    Ref<TitleBackgroundNode> banner = TitleBackgroundNode::create("Settings");
    // The count is asserted because the title is taken by index next; without a title the
    // background is the sole child.
    ASSERT_EQ(banner->getChildren().size(), 2u);
    const Node& title = *banner->getChildren()[1];
    // The title is centred 14 points below the top edge. Being anchored at its left, it starts at
    // x = 64 however long it is.
    EXPECT_EQ(title.getPosition(), (Point{64, visibleSize().height - 14}));
    EXPECT_EQ(title.getAnchorPoint(), anchor::Left);
}

}  // namespace
