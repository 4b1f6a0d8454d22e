/*
 * Puts the reward pop-ups, the signal bars and the achievement toasts into a running table scene
 * and checks what is on screen as time passes. Most tests follow one path: build a record, hand it
 * to the layer by a create call or by the table's data and a notice, let the scene run for some
 * seconds, then count or measure nodes. The waits carry the meaning, since a layer's lifetime is
 * tested by looking shortly before and shortly after its end. The picture digits are measured
 * without a scene, straight from the sprites' children.
 */
#include "core/bridge/PingData.h"
#include "core/data/table/GameAchieveParam.h"
#include "core/data/table/GameDataNotifications.h"
#include "table/rewards/AchievementMessageLayer.h"
#include "table/rewards/AntennaLayer.h"
#include "table/rewards/RewardLayer.h"
#include "table/seats/Player.h"
#include "table/seats/PlayersLayer.h"
#include "table/seats/SeatNotifications.h"
#include "tests/table/scene/TableFixture.h"

using namespace morvo;
using testing::ElementsAre;

namespace {

class RewardsTest : public table_test::TableTest {
protected:
    // Looks at the scene's direct children alone, so a layer counts from addChild until it has
    // really been taken out, closing time included.
    template <class Child>
    int count() const {
        return static_cast<int>(std::ranges::count_if(
            scene().getChildren(), [](const Ref<Node>& node) { return dynamic_cast<Child*>(node.get()) != nullptr; }));
    }

    // Leaves the unit at its default; a test that needs one sets it on the returned record before
    // building the pop-up.
    static Ref<RewardLayerParam> reward(int showType, std::string_view value, std::string_view message = {}) {
        Ref<RewardLayerParam> record = RewardLayerParam::create();
        record->showType = showType;
        record->value = value;
        record->message = message;
        return record;
    }

    // Keeps the order of the children, so a comparison with the list checks the order in which the
    // pieces were added as well as their places.
    static std::vector<float> childXs(const Node& node) {
        std::vector<float> xs;
        for (const Ref<Node>& child : node.getChildren()) xs.push_back(child->getPosition().x);
        return xs;
    }
};

TEST_F(RewardsTest, PictureDigitsAreCentredOnTheBasesOrigin) {
    // Declared ahead of the sprites and so destroyed after them.
    const SpriteSheet digits{"common/congratulation.plist"};
    // A digit is 28 points wide and the comma 16, so the whole is 4 * 28 + 16 = 128. After the 1
    // the next slot starts at -45 + 28 = -17: the comma stands at -17 + 4 = -13 and the next digit
    // at -17 + 16 = -1, followed by 27 and 55.
    Ref<Sprite> money = RewardLayer::createMoneySprite("1,000");
    // 1 at 19 - 128 / 2, then the comma 4 points into its slot, then three digits.
    EXPECT_THAT(childXs(*money), ElementsAre(-45, -13, -1, 27, 55));
    // Level digits stand closer, 26 points apart: -45 + 66 = 21, then 47, and two of them make the
    // 52 in the width.
    Ref<Sprite> level = RewardLayer::createLvSprite("12");
    // The word at 19 - (52 + 76) / 2, the digits 66 points on.
    EXPECT_THAT(childXs(*level), ElementsAre(-45, 21, 47));
}

TEST_F(RewardsTest, TheUnitFollowsTheDigitsOfANumberOfAnyLength) {
    const SpriteSheet digits{"common/congratulation.plist"};
    for (const char* value : {"5", "300", "1,250,000"}) {
        Ref<RewardLayerParam> record = reward(RewardLayer::NamedCoins, value);
        record->unit = "金幣";
        Ref<RewardLayer> popUp = RewardLayer::createWithParam(record);
        // The number is the container's last child for a known kind. For an unknown kind the last
        // child would be another piece, so this lookup needs a known one.
        const Node* number = popUp->getContainer()->getChildren().back().get();
        float digitsEnd = 0;
        const Label* unit = nullptr;
        for (const Ref<Node>& child : number->getChildren()) {
            if (const auto* label = dynamic_cast<const Label*>(child.get())) {
                // A label with other text is passed over: it is neither the unit nor part of the
                // digits.
                if (label->getString() == "金幣") unit = label;
            } else {
                digitsEnd = std::max(digitsEnd, child->getBoundingBox().right());
            }
        }
        // Must stop the test here, because the next line reads through the pointer.
        ASSERT_NE(unit, nullptr) << value;
        EXPECT_GT(unit->getBoundingBox().left(), digitsEnd) << value;
    }
}

TEST_F(RewardsTest, APopUpShowsItsKindsPiecesAndClosesByItself) {
    const Ref<RewardLayerParam> coinsRecord = reward(RewardLayer::Coins, "500", "00:30 later");
    const Ref<RewardLayerParam> oddRecord = reward(3, "500");
    Ref<RewardLayer> coins = RewardLayer::createWithParam(coinsRecord);
    Ref<RewardLayer> odd = RewardLayer::createWithParam(oddRecord);
    EXPECT_EQ(RewardLayer::createWithParam(nullptr), nullptr);
    // The container holds the glow, the batch and, for a known kind, the number.
    EXPECT_EQ(coins->getContainer()->getChildren().size(), 3u);
    EXPECT_EQ(odd->getContainer()->getChildren().size(), 2u) << "an unknown kind shows no number";
    scene().addChild(coins);
    scene().addChild(odd);
    // Both pop-ups are still there after 2.9 seconds and gone after 3.4, so their whole life, with
    // the closing, ends between the two.
    wait(2.9f);
    EXPECT_EQ(count<RewardLayer>(), 2) << "two records stack two pop-ups";
    wait(0.5f);
    EXPECT_EQ(count<RewardLayer>(), 0);
}

TEST_F(RewardsTest, ATouchOrTheCloseNoticeClosesThePopUp) {
    const Ref<RewardLayerParam> level = reward(RewardLayer::Level, "7");
    scene().addChild(RewardLayer::createWithParam(level));
    wait(0.5f);
    tap({100, 100});
    wait(0.3f);
    EXPECT_EQ(count<RewardLayer>(), 0);
    const Ref<RewardLayerParam> coins = reward(RewardLayer::Coins, "7");
    scene().addChild(RewardLayer::createWithParam(coins));
    // Posted straight after addChild with no frame between, so the pop-up has to hear the notice
    // from the moment it is in the scene.
    post(CloseRewardLayer);
    wait(0.3f);
    EXPECT_EQ(count<RewardLayer>(), 0);
}

TEST_F(RewardsTest, ATapOnADialogOverThePopUpGoesToTheDialog) {
    class TappedDialog : public Creatable<TappedDialog, ModalDialog> {
    public:
        bool init() { return ModalDialog::init({240, 150}, CloseOn::TapOutside); }
    };
    Ref<TappedDialog> dialog = TappedDialog::create();
    // Added first but with z-order 100, so the dialog lies over the pop-up that is added after it.
    scene().addChild(dialog, 100);
    const Ref<RewardLayerParam> coins = reward(RewardLayer::Coins, "7");
    scene().addChild(RewardLayer::createWithParam(coins));
    wait(0.5f);
    tap({10, 10});
    wait(0.3f);
    EXPECT_EQ(count<TappedDialog>(), 0) << "the tap outside the panel closes the dialog";
    EXPECT_EQ(count<RewardLayer>(), 1) << "the pop-up under it stays";
    // The same point as before: the first tap was used up by the dialog, this one reaches the
    // pop-up. Only about 1.1 seconds have passed by the final check, well short of the 2.9 that a
    // pop-up lasts by itself, so it is the tap that closes it.
    tap({10, 10});
    wait(0.3f);
    EXPECT_EQ(count<RewardLayer>(), 0);
}

TEST_F(RewardsTest, TheSignalBarsFollowTheRoundTripAndWarnOnceAMinute) {
    Ref<AntennaLayer> bars = AntennaLayer::create();
    scene().addChild(bars);
    const Color green{150, 255, 50}, yellow{255, 210, 0}, red{235, 0, 0}, grey{150, 150, 150};
    struct Case {
        int ms{};
        std::array<Color, 3> colours;
    };
    // The cases sit on both sides of each limit: below 300 ms three green bars, from 300 to 599
    // two yellow ones, from 600 a single red one. Unlit bars turn grey.
    for (const Case& c : {Case{299, {green, green, green}}, Case{300, {yellow, yellow, grey}},
                          Case{599, {yellow, yellow, grey}}, Case{600, {red, grey, grey}}}) {
        bars->updateStatus(c.ms);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(bars->getBar(i)->getColor(), c.colours[i]) << c.ms << " bar " << i;
    }
    // Taken after the 600 ms case, so the count includes the warning that the red state brought
    // up.
    const std::size_t withWarning = bars->getChildren().size();
    EXPECT_TRUE(bars->isWarningLocked());
    // A good value in between shows that recovering does not lift the lock: the lag report that
    // follows turns the bar red without another warning.
    bars->updateStatus(100);
    bars->notifyUpdateLag();
    EXPECT_EQ(bars->getBar(0)->getColor(), red) << "a lag report is a bad connection";
    EXPECT_EQ(bars->getChildren().size(), withWarning) << "no second warning within a minute";
    wait(6.1f);
    EXPECT_EQ(bars->getChildren().size(), withWarning - 1) << "the warning fades away";
    EXPECT_EQ(GameGlobal::dataModal->pingData->target, bars.get());
    // The local reference keeps the object alive, so the target has to be cleared by leaving the
    // scene and not by the destructor.
    bars->removeFromParent();
    EXPECT_EQ(GameGlobal::dataModal->pingData->target, nullptr);
}

TEST_F(RewardsTest, AchievementsWaitForTheSeatThenShowOneAtATimeAndSkipMissingPictures) {
    Ref<AchievementMessageLayer> toasts = AchievementMessageLayer::create();
    scene().addChild(toasts);
    for (std::string_view name : {"first", "second"}) {
        Ref<GameAchieveParam> entry = GameAchieveParam::create();
        entry->setName(name);
        data().achievesReached.push_back(entry);
    }
    Ref<GameAchieveParam> waiting = GameAchieveParam::create();
    waiting->setName("waiting");
    waiting->setIcon("not_downloaded");
    // Put at the front so that the queue has to step over it; at the back the others would be
    // shown first anyway.
    data().achievesReached.insert(data().achievesReached.begin(), waiting);
    post(GameAchieveDone);
    EXPECT_EQ(data().achievesReached.size(), 3u) << "nothing shows before the own player sits down";
    // Takes "first" out of the list and leaves "waiting" and "second". The entry is removed when
    // its toast starts, not when it ends.
    post(GameAchieveON);
    EXPECT_TRUE(toasts->isBusy());
    ASSERT_EQ(data().achievesReached.size(), 2u);
    EXPECT_EQ(data().achievesReached[0]->getName(), "waiting") << "the entry without its picture waits";
    // A toast lasts between 3.5 and 3.8 seconds: at 3.5 the list still has two entries, at 3.8
    // "second" has been taken. By 7.5 seconds that one is over too and only the entry without a
    // picture is left.
    wait(3.5f);
    EXPECT_EQ(data().achievesReached.size(), 2u);
    wait(0.3f);
    EXPECT_EQ(data().achievesReached.size(), 1u);
    wait(3.7f);
    EXPECT_FALSE(toasts->isBusy());
    EXPECT_EQ(data().achievesReached.size(), 1u);
}

TEST_F(RewardsTest, AToastStandsBetweenTheTopSeatsAndShrinksOnlyWhenItMust) {
    Ref<AchievementMessageLayer> toasts = AchievementMessageLayer::create();
    scene().addChild(toasts);
    for (std::string_view name : {"牌桌交友", "連續三天在牌桌上以同花順贏得彩池的傳奇玩家"}) {
        Ref<GameAchieveParam> entry = GameAchieveParam::create();
        entry->setName(name);
        data().achievesReached.push_back(entry);
    }
    // The free field runs from the right edge of the frame at position 4 to the left edge of the
    // one at position 5.
    const float left = PlayersLayer::getPlayerPosByNum(4).x + Player::kFrameHalfWidth;
    const float right = PlayersLayer::getPlayerPosByNum(5).x - Player::kFrameHalfWidth;
    post(GameAchieveON);
    for (const bool shortName : {true, false}) {
        // This wait and the one at the end of the pass add up to 3.7 seconds, one toast's turn, so
        // the second pass measures the second name.
        wait(0.4f);
        const Node& container = *toasts->getContainer();
        const Rect field = container.getChildren().front()->getWorldBoundingBox();
        EXPECT_GE(field.left(), left);
        EXPECT_LE(field.right(), right);
        // Compares with exactly 1 on purpose: a name that fits must not be scaled at all.
        EXPECT_EQ(container.getScaleX() == 1, shortName) << "only a long name shrinks the toast";
        wait(3.3f);
    }
}

}  // namespace
