/*
 * Drives the table's item layers through notifications and direct calls, steps time with waits,
 * and checks the resulting nodes, the lines sent to the host and the sounds played. Downloads are
 * played out by hand: a test puts the file in place, then answers the recorded host call, and the
 * waiting item should start. Throws wait in the global motion data, while gifts and event items
 * wait in their layer. Expected times come from the durations of the animations, so changing a
 * duration means changing the waits.
 */
#include <filesystem>

#include "core/app/SceneTag.h"
#include "core/data/shop/ShopPictureRecord.h"
#include "core/data/table/GameDataNotifications.h"
#include "core/data/table/GameItemParam.h"
#include "core/data/table/MotionData.h"
#include "core/data/table/MotionZipDownloadParam.h"
#include "core/toolbox/FileTools.h"
#include "core/toolbox/SuperAnimManage.h"
#include "lobby/pages/MessageNode.h"
#include "table/items/AimLayer.h"
#include "table/items/GameTipsLayer.h"
#include "table/items/IdentityAnimation.h"
#include "table/items/ItemsLayer.h"
#include "table/items/SuperAnimationPlayer.h"
#include "table/seats/Player.h"
#include "table/seats/PlayersLayer.h"
#include "tests/core/data/DownloadAnswers.h"
#include "tests/support/ShownTexts.h"
#include "tests/table/TableLinksFixture.h"

using namespace morvo;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::string_view kRose = "101";

/// The table's item layers on the built package, with the item archives that the content server offers.
class ItemsTest : public table_test::TableLayerTest {
protected:
    void SetUp() override {
        TableLayerTest::SetUp();
        CodeUtility::s_szResourceFolder = "SD";
        emotions = files().getWritablePath() + "emotions/SD/";
        files().setSearchPaths({emotions});
        setTable(0, 2'000, 200'000, 50'000);
        // Throws are dropped in a scene tagged as the lobby, so the item tests need the game tag.
        setSceneTag(*stack, SceneTag::Game);
    }

    void TearDown() override {
        CodeUtility::s_szResourceFolder.clear();
        TableLayerTest::TearDown();
    }

    /// What the host does with an item's archive: writes it beside the other items and unpacks it there.
    void unpackArchive(std::string_view serial) {
        const std::string archive = fmt::format("{}{}.zip", emotions, serial);
        // Copying a file does not create its parent folder, so it has to exist first.
        std::filesystem::create_directories(emotions);
        std::filesystem::copy_file(
            support::packageFolder() / fmt::format("content/morvo9/store/iapp/interactive/SD/{}.zip", serial), archive,
            std::filesystem::copy_options::overwrite_existing);
        // A failed assertion here leaves this helper and not the calling test, which goes on and
        // fails at its own checks.
        ASSERT_TRUE(CodeUtility::unzipToSameDirByFileName(archive.c_str()));
    }

    // Gives the record the same text as account that seatPlayer got, so a test can name a player
    // by one word.
    void seatAccount(int seat, std::string_view account, bool me = false) {
        seatPlayer(seat, account, me);
        data().getPlayerDataByPos(seat)->setAccount(account);
    }

    // Returns the thrown items in child order, which the tests read as the order of the throws.
    // The pointers own nothing: a test that looks at an item after its removal has to hold its own
    // reference.
    std::vector<SuperAnimationNode*> flying(const SuperAnimationPlayer& player) const {
        std::vector<SuperAnimationNode*> nodes;
        for (const Ref<Node>& child : player.getChildren()) {
            if (auto* node = dynamic_cast<SuperAnimationNode*>(child.get())) nodes.push_back(node);
        }
        return nodes;
    }

    // Lists the throws still waiting for their archive. The queue belongs to the global motion
    // data, so it is read without a player layer.
    std::vector<MotionParam*> pending() const {
        std::vector<MotionParam*> waiting;
        for (const Ref<MotionParam>& throwing : GameGlobal::dataModal->motionData->getMotionDownloadArray()) {
            waiting.push_back(throwing);
        }
        return waiting;
    }

    std::string emotions;
};

// The target chooser

TEST_F(ItemsTest, TheChooserMarksTheOtherPlayersAndTheTableTopAndSendsTheThrowAtTheTappedOne) {
    seatAccount(0, "me", true);
    seatAccount(2, "ann");
    seatAccount(5, "bob");
    Ref<AimLayer> aim = AimLayer::create();
    scene().addChild(aim);
    // Hidden first, so that the visibility checked below comes from the notification.
    aim->showAimLayer(false);

    post(OpenAimLayer, Text::create(std::string(kRose)));
    std::vector<int> marked;
    // Runs from the table top at -1 through positions 0 to 8, so a marker shown at an empty seat
    // would appear in the list as well.
    for (int position = AimNode::kTableTop; position < 9; ++position) {
        if (aim->markerAt(position)->isVisible()) marked.push_back(position);
    }
    EXPECT_TRUE(aim->isVisible());
    EXPECT_THAT(marked, ElementsAre(-1, 2, 5)) << "not the own seat";
    EXPECT_EQ(aim->markerAt(5)->getMarker()->getPosition(), PlayersLayer::getPlayerPosByNum(5));

    tap(PlayersLayer::getPlayerPosByNum(AimNode::kTableTop));
    EXPECT_FALSE(aim->isVisible());
    // A throw closes the chooser, so it has to be opened again for the second one. The host's
    // lines add up, and both throws are checked together at the end.
    post(OpenAimLayer, Text::create(std::string(kRose)));
    tap(PlayersLayer::getPlayerPosByNum(5));
    EXPECT_THAT(host.sentLines(), ElementsAre("act_moods 101 -1", "act_moods 101 5"));
}

TEST_F(ItemsTest, TheChooserCountsFromTheOwnSeatAndATouchElsewhereClosesItWithoutTakingTheTouch) {
    table->myPos = 6;
    seatAccount(6, "me", true);
    seatAccount(1, "ann");
    Ref<AimLayer> aim = AimLayer::create();
    scene().addChild(aim);
    post(OpenAimLayer, Text::create(std::string(kRose)));
    // Seat 1 is four places clockwise of seat 6.
    EXPECT_TRUE(aim->markerAt(4)->isVisible());
    // Markers are indexed by place relative to the own seat, (1 - 6 + 9) % 9 = 4, while the target
    // text keeps the real seat number 1. Mixing the two would throw at the wrong player whenever
    // the own seat is not 0.
    EXPECT_EQ(aim->markerAt(4)->targetText(), "1");
    // Returning false leaves the touch to whatever lies below, though the chooser has already
    // closed itself and its markers.
    EXPECT_FALSE(aim->onTouchBegan(Touch{}));
    EXPECT_FALSE(aim->isVisible());
    EXPECT_FALSE(aim->markerAt(4)->isVisible());
    EXPECT_THAT(host.sentLines(), IsEmpty());
}

TEST_F(ItemsTest, WithoutATableTheChooserHasNoMarkers) {
    // The table has to be gone before the chooser is created. Even the table top then has no
    // marker, and opening the chooser must cope with the null entries.
    table.reset();
    Ref<AimLayer> aim = AimLayer::create();
    EXPECT_EQ(aim->markerAt(AimNode::kTableTop), nullptr);
    aim->notifyOpenAimLayer(kRose);
    EXPECT_THAT(host.sentLines(), IsEmpty());
}

// Thrown items

TEST_F(ItemsTest, ThrowsOfAnItemStillDownloadingWaitAndBothFlyWhenItArrives) {
    Ref<SuperAnimationPlayer> player = SuperAnimationPlayer::create();
    scene().addChild(player);
    player->addSuperMotion(kRose, 1, 4);
    // The same serial is already being fetched, so this throw joins the queue without a second
    // request.
    player->addSuperMotion(kRose, 6, 2);
    EXPECT_THAT(flying(*player), IsEmpty());
    ASSERT_EQ(pending().size(), 2u);
    EXPECT_EQ(host.callsTo("writeZipFileFromHttpURL_").size(), 1u) << "the archive is asked for once";

    unpackArchive(kRose);
    // The files are unpacked before the answer, because a successful answer starts the waiting
    // throws at once and they read the item's files.
    support::answerWrite(host.callsTo("writeZipFileFromHttpURL_").back(), true);
    const std::vector<SuperAnimationNode*> nodes = flying(*player);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_THAT(pending(), IsEmpty());
    EXPECT_EQ(nodes[0]->getPosition(), PlayersLayer::getPlayerPosByNum(1));
    EXPECT_EQ(nodes[1]->getPosition(), PlayersLayer::getPlayerPosByNum(6));
    // Each throw gets an id of its own, counted up in the order of the throws, even when two of
    // them start from one answer.
    EXPECT_EQ(nodes[0]->getId() + 1, nodes[1]->getId());
}

TEST_F(ItemsTest, AnItemFliesHitsWithItsSoundAndGoesWithItsFile) {
    unpackArchive(kRose);
    Ref<SuperAnimationPlayer> player = SuperAnimationPlayer::create();
    scene().addChild(player);
    // The rose's motion: a curve of 0.9 s, mirrored on its way right, its sound at the hit.
    player->addSuperMotion(kRose, 6, 2);
    ASSERT_EQ(flying(*player).size(), 1u);
    // This reference keeps the node alive after the player removes it, so its missing parent can
    // still be checked.
    Ref<SuperAnimationNode> rose{flying(*player)[0]};
    const std::string file = rose->getFilePath();
    EXPECT_TRUE(AnimationPlayer::isFileLoaded(file));
    // Half of the 0.9 s curve, so the rose is in the air and silent. The next wait brings the
    // total to 1.35 s, past the hit.
    wait(0.45f);
    EXPECT_EQ(rose->getState(), SuperAnimationNode::kFlight);
    EXPECT_THAT(soundsPlayed(), IsEmpty());
    wait(0.9f);
    EXPECT_EQ(rose->getPosition(), PlayersLayer::getPlayerPosByNum(2));
    EXPECT_THAT(soundsPlayed(), ElementsAre("101.mp3"));
    wait(3);
    EXPECT_EQ(rose->getParent(), nullptr) << "faded out and removed";
    // Drops the reference held by the test. The animation file is unloaded with its node, so the
    // check below would fail while the rose was still held.
    rose = nullptr;
    EXPECT_FALSE(AnimationPlayer::isFileLoaded(file));
}

TEST_F(ItemsTest, ANegativeSoundTimePlaysTheSoundThatLongBeforeTheFlightWouldEnd) {
    unpackArchive(kRose);
    // Replaces the item's own description, and so must come after unpacking, which would write the
    // packaged one again. The flight takes 1.5 s and the sound time is -0.5, which puts the sound
    // at 1.5 - 0.5 = 1.0 s, between the checks at 0.95 s and 1.05 s.
    files().write(fmt::format("{0}{1}/{1}.json", emotions, kRose),
                  R"({"motion":{"mobile_motion":[["101.sam","","","hit","",1,1.5,0,-0.5]]}})");
    Ref<SuperAnimationPlayer> player = SuperAnimationPlayer::create();
    scene().addChild(player);
    ASSERT_TRUE(player->playAnimation(kRose, {100, 100}, {300, 100}));
    wait(0.95f);
    EXPECT_THAT(soundsPlayed(), IsEmpty());
    wait(0.1f);
    EXPECT_THAT(soundsPlayed(), ElementsAre("101.mp3"));
}

TEST_F(ItemsTest, AnotherPlayersSerialThatNamesNoFolderIsNeitherPlayedNorDownloaded) {
    Ref<SuperAnimationPlayer> player = SuperAnimationPlayer::create();
    scene().addChild(player);
    // A serial becomes part of a folder and archive name. With "../101" the path would leave the
    // emotions folder, an empty serial would name that folder itself, and "a/b" would reach into a
    // subfolder.
    for (std::string_view serial : {"../101", "", "a/b"}) player->addSuperMotion(serial, 1, 2);
    // Outside the game scene even a good serial is ignored: it is neither queued nor requested.
    setSceneTag(*stack, SceneTag::Lobby);
    player->addSuperMotion(kRose, 1, 2);
    EXPECT_THAT(pending(), IsEmpty());
    EXPECT_THAT(host.callsTo("writeZipFileFromHttpURL_"), IsEmpty());
}

// Table items

TEST_F(ItemsTest, AnAllInMarkPopsAtItsSeatsChairWithItsSounds) {
    Ref<ItemsLayer> items = ItemsLayer::create();
    scene().addChild(items);
    items->allinMotionProcess(2);
    Sprite* mark = items->getAllinMark(2);
    // The mark stands 25 beside the seat's place, to the right for seat 2 and to the left for seat
    // 7.
    EXPECT_EQ(mark->getPosition(), (PlayersLayer::getPlayerPosByNum(2) + Point{25, 0}));
    EXPECT_EQ(items->getAllinMark(7)->getPosition(), (PlayersLayer::getPlayerPosByNum(7) - Point{25, 0}));
    EXPECT_TRUE(mark->isVisible());
    // The dealer's voice comes through the seats, which this fixture leaves out.
    EXPECT_THAT(soundsPlayed(), ElementsAre("Allin.mp3"));
    wait(2.1f);
    EXPECT_FALSE(mark->isVisible());

    // Places run from 0 to 8, so 9 stands for no chair. The layer has to notice this before it
    // looks up a position for the mark.
    table->chairs[3] = 9;
    items->allinMotionProcess(3);
    EXPECT_FALSE(items->getAllinMark(3)->isVisible()) << "no chair, no mark";
}

TEST_F(ItemsTest, GiftsFlyFromTheGiverToEachReceiverAndTheWornOneDressesTheReceiver) {
    seatAccount(0, "me", true);
    seatAccount(3, "ann");
    Ref<ItemsLayer> items = ItemsLayer::create();
    scene().addChild(items);
    // A picture already in the shop's folder.
    files().write(shopPicturePath("hat"), *files().readText("SD/game/emoticons.png"));
    // The first number is the giver's seat and the second the receiver's. Seat 0 is the own
    // player, whose gift must also reach the profile, and the gift to seat 5 is marked as not
    // worn.
    for (int receiver : {3, 0, 5}) {
        Ref<GameItemParam> gift = GameItemParam::create();
        gift->setNum(1);
        gift->setNum2(receiver);
        gift->setIcon("hat");
        gift->setNotWearOn(receiver == 5);
        gift->goGetImage();
        post(GetGiftItem, gift);
    }
    EXPECT_EQ(items->getEffects()->getChildren().size(), 3u);
    // A gift leaves the waiting list when its flight starts, not when it lands.
    EXPECT_THAT(items->getGiftItems(), IsEmpty());
    // The accessory is put on when the gift arrives, so it is there by 1.3 s, while the flying
    // pictures are gone by 1.7 s.
    wait(1.3f);
    EXPECT_EQ(data().getPlayerDataByPos(3)->getItemAccessory(), "hat");
    EXPECT_EQ(profile().getItemAccessory(), "hat");
    wait(0.4f);
    EXPECT_THAT(items->getEffects()->getChildren(), IsEmpty());
}

TEST_F(ItemsTest, EventItemsShowOnceEachAndOneWhosePictureDownloadsShowsWhenItArrives) {
    Ref<ItemsLayer> items = ItemsLayer::create();
    scene().addChild(items);
    // Here the second number is a count, shown as the "+ 2 " text, and not a seat as it is for a
    // gift.
    const auto eventItem = [](std::string_view icon, int count) {
        Ref<GameItemParam> item = GameItemParam::create();
        item->setNum(4);
        item->setNum2(count);
        item->setIcon(icon);
        item->goGetImage();
        return item;
    };
    files().write(shopPicturePath("cake"), *files().readText("SD/game/emoticons.png"));
    post(GetEventItem, eventItem("cake", 2));
    // The same icon again, while the first is still showing: the two are neither merged nor is one
    // dropped.
    post(GetEventItem, eventItem("cake", 3));
    EXPECT_THAT(support::shownTexts(*items), ElementsAre("+ 2 ", "+ 3 "));

    // No file exists for this icon, so fetching the image asks the host and the item has to wait.
    post(GetEventItem, eventItem("cup", 1));
    EXPECT_EQ(items->getEventItems().size(), 1u) << "waits for its picture";
    // The picture is written before the answer, since the answer makes the layer show the item at
    // once.
    files().write(shopPicturePath("cup"), *files().readText("SD/game/emoticons.png"));
    support::answerWrite(host.callsTo("writeFileFromHttpURL_").back(), true);
    EXPECT_THAT(items->getEventItems(), IsEmpty());
    EXPECT_THAT(support::shownTexts(*items), ElementsAre("+ 2 ", "+ 3 ", "+ 1 "));
}

TEST_F(ItemsTest, ExperienceAndLevelUpFloatUpAndGo) {
    Ref<ItemsLayer> items = ItemsLayer::create();
    scene().addChild(items);
    items->getExp(3, 25);
    items->getLvUp(3);
    EXPECT_THAT(support::shownTexts(*items), ElementsAre("EXP +25", "Level Up"));
    wait(1.1f);
    EXPECT_THAT(support::shownTexts(*items), IsEmpty());
}

TEST_F(ItemsTest, AnInvitationFliesAnEnvelopeOrTellsAStandingPlayerItWasSent) {
    Ref<ItemsLayer> items = ItemsLayer::create();
    scene().addChild(items);
    seatAccount(4, "ann");
    listen(GameSimpleAlert, [](const Text& text) { return text.value; });
    // Nobody is marked as the own player yet, so there is no own seat for an envelope to leave
    // from and a text alert takes its place.
    items->notifyAddFriendSuccess("ann");
    EXPECT_THAT(heard, ElementsAre("NotifyGameSimpleAlert 您已成功邀請"));
    seatAccount(0, "me", true);
    items->notifyAddFriendSuccess("ann");
    ASSERT_EQ(items->getEffects()->getChildren().size(), 1u);
    wait(1.5f);
    EXPECT_THAT(items->getEffects()->getChildren(), IsEmpty());
}

// Tips

TEST(GameTipsChipTest, TheChipFollowsTheAmount) {
    // The pairs 9'999 and 10'000, and 4 and 5, lie on both sides of a step. The amounts 100 and 50
    // check their own colour without fixing where it begins.
    EXPECT_EQ(GameTipsLayer::chipFrameFor(9'999), "chips_black.png");
    EXPECT_EQ(GameTipsLayer::chipFrameFor(10'000), "chips_purple.png");
    EXPECT_EQ(GameTipsLayer::chipFrameFor(100), "chips_green.png");
    EXPECT_EQ(GameTipsLayer::chipFrameFor(50), "chips_blue.png");
    EXPECT_EQ(GameTipsLayer::chipFrameFor(5), "chips_red.png");
    EXPECT_EQ(GameTipsLayer::chipFrameFor(4), "chips_white.png");
}

TEST_F(ItemsTest, TheTipButtonTipsOrSharesAndRestsAfterATap) {
    Ref<GameTipsLayer> tips = GameTipsLayer::create();
    scene().addChild(tips);
    EXPECT_EQ(tips->getButton()->getTitle(ControlState::Normal), "送小費");
    // The handler is called directly, so the button's own touch handling plays no part. The button
    // is disabled at once and usable again within 2.5 s.
    tips->sendTipsButtonClick();
    EXPECT_FALSE(tips->getButton()->isEnabled());
    wait(2.5f);
    EXPECT_TRUE(tips->getButton()->isEnabled());
    post(UpdateGameTips, GameTipsParam::create(GameTipsType::ShareWin));
    EXPECT_EQ(tips->getButton()->getTitle(ControlState::Normal), "分紅");
    tips->sendTipsButtonClick();
    post(UpdateGameTips, GameTipsParam::create(GameTipsType::HideAfterSplit));
    EXPECT_FALSE(tips->getButton()->isVisible());
    // A click on the hidden button must send nothing: three clicks in this test leave two lines.
    // The last number of a line tells a tip (1) from a share (2).
    tips->sendTipsButtonClick();
    EXPECT_THAT(host.sentLines(), ElementsAre("moneymonster 0 1", "moneymonster 0 2"));
}

TEST_F(ItemsTest, ATipFliesItsChipThenShowsTheAmountAndTheThanksDecodedOnce) {
    seatAccount(3, "ann");
    Ref<GameTipsLayer> tips = GameTipsLayer::create();
    scene().addChild(tips);
    // A tip reads as seat, amount and an optional thanks. These lack the amount, are empty, or
    // name seats 12 and -1, outside 0 to 8; none of them may leave a chip or a bubble behind.
    for (const char* ignored : {"3", "", "12 500", "-1 500"}) post(SendTips, Text::create(ignored));
    EXPECT_EQ(tips->getChildren().size(), 1u) << "only the button";

    post(SendTips, Text::create("3 500"));
    // Long enough for the chip to land; the amount and the bubble are checked after that.
    wait(0.85f);
    EXPECT_THAT(support::shownTexts(*tips), testing::Contains("+500"));
    ASSERT_NE(tips->getBubble(), nullptr);
    // Without a thanks of its own the tip shows a default one, with no nickname before it.
    EXPECT_EQ(tips->getBubble()->getMessageLabel()->getString(), "謝老闆～");

    // Decoding once turns %25 into a percent sign and the plus into a space, which gives "100%25
    // sure". A second pass would turn it into "100% sure" and change what the player wrote.
    post(SendTips, Text::create("3 500 100%2525+sure"));
    wait(0.85f);
    EXPECT_EQ(tips->getBubble()->getMessageLabel()->getString(), "ann\n100%25 sure");
}

TEST_F(ItemsTest, ALongThanksBreaksIntoLinesOnScreenAndLeavesTheTopRightSeatsNameClear) {
    seatAccount(3, "ann");
    Ref<GameTipsLayer> tips = GameTipsLayer::create();
    scene().addChild(tips);
    post(SendTips, Text::create("3 500 thank+you+so+much+for+all+the+wonderful+cards+you+dealt+me+tonight"));
    wait(0.85f);
    ASSERT_NE(tips->getBubble(), nullptr);
    const std::string shown = tips->getBubble()->getMessageLabel()->getString();
    // One break follows the nickname, so more than two means that the thanks itself was broken at
    // least twice.
    EXPECT_GT(std::ranges::count(shown, '\n'), 2) << shown;
    EXPECT_EQ(shown.find(" \n"), std::string::npos) << "no line ends in a space";
    const Rect body = tips->getBubble()->getChildren().front()->getWorldBoundingBox();
    // Builds the area of seat 5's name from the constants of the seat itself, so the check follows
    // the seat if its label moves.
    const Rect name = Rect::around(PlayersLayer::getPlayerPosByNum(5) + Player::kNamePlace, Player::kLabelBox);
    EXPECT_FALSE(body.intersects(name));
    EXPECT_LE(body.right(), visibleSize().width);
}

// Identity decorations

TEST_F(ItemsTest, AnIdentityShowsItsFrameWithWingsOrBallsAndAnyOtherHidesIt) {
    Ref<IdentityAnimation> identity = IdentityAnimation::create();
    scene().addChild(identity);
    identity->setIdentity("10005");
    EXPECT_EQ(identity->getFrame()->getName(), "line_birthday.png");
    // This identity has balls and no wings, the next one wings and no balls. Switching on the same
    // node therefore shows that the former decoration is cleared.
    EXPECT_EQ(identity->getBalls()->getChildren().size(), 8u);
    EXPECT_FALSE(identity->getLeftWing()->isVisible());

    identity->setIdentity("10002");
    EXPECT_EQ(identity->getFrame()->getName(), "line_redcard.png");
    EXPECT_THAT(identity->getBalls()->getChildren(), IsEmpty());
    EXPECT_EQ(identity->getRightWing()->getName(), "line_redcard_wing.png");
    EXPECT_TRUE(identity->getRightWing()->isVisible());
    // The wings start folded at 90 degrees and turn to 0 within about 2 s. The tolerance of one
    // degree allows for the last animation step.
    EXPECT_FLOAT_EQ(identity->getRightWing()->getRotation(), 90);
    wait(2.05f);
    EXPECT_NEAR(identity->getRightWing()->getRotation(), 0, 1) << "unfolded";
    EXPECT_NEAR(identity->getLeftWing()->getRotation(), 0, 1);

    identity->setIdentity("10003");
    EXPECT_EQ(identity->getFrame()->getName(), "line_blackcard.png");
    // An identity without a decoration must hide the frame and wings left by the one before, since
    // the node is reused.
    identity->setIdentity("0");
    EXPECT_FALSE(identity->getFrame()->isVisible());
    EXPECT_FALSE(identity->getRightWing()->isVisible());
}

}  // namespace
