/*
 * Takes screenshots of the room list and of the table buttons with their chooser, on each of the
 * shared shot screens. Both tests draw on one session status, which is fed into the profile data
 * before the page stack opens. The pages are pushed with the animation switched off.
 */
#include "core/data/DataModal.h"
#include "core/data/session/ProfileData.h"
#include "core/pagestack/PageStackScene.h"
#include "core/toolbox/Screen.h"
#include "core/widgets/BvNumberLabel.h"
#include "lobby/pages/BadgeNode.h"
#include "lobby/pages/LobbyClipLayer.h"
#include "lobby/pages/LobbyTableLayer.h"
#include "lobby/pages/RoomLayer.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/ScreenShotTest.h"

using namespace morvo;

namespace {

// A full list: VIP levels, open, locked and level-locked ones, from quiet to busy.
constexpr std::string_view kStatus = R"({"fetch_ok":1,"level":8,"tmoney":"2345678","set_fee_settings":{
    "v1":{"name":"VIP 貴賓廳","smallblind":50000,"bigblind":100000,"min_bring_in":2000000,"max_bring_in":10000000,
          "gametype":1,"hot_rating":80,"cannot_sit":{"res":2}},
    "v2":{"name":"VIP 至尊廳","smallblind":10000,"bigblind":20000,"min_bring_in":400000,"max_bring_in":2000000,
          "gametype":1,"hot_rating":35},
    "b1":{"name":"新手場","smallblind":10,"bigblind":20,"min_bring_in":400,"max_bring_in":2000,"gametype":0,
          "hot_rating":95},
    "b2":{"name":"初級場","smallblind":100,"bigblind":200,"min_bring_in":4000,"max_bring_in":20000,"gametype":0,
          "hot_rating":60},
    "b3":{"name":"中級場","smallblind":1000,"bigblind":2000,"min_bring_in":40000,"max_bring_in":200000,"gametype":0,
          "hot_rating":1.5},
    "b4":{"name":"高級場","smallblind":5000,"bigblind":10000,"min_bring_in":200000,"max_bring_in":1000000,
          "gametype":0,"hot_rating":12,"cannot_sit":{"res":3,"res_value":7,"msg":"需要等級 15"}},
    "b5":{"name":"大師場","smallblind":20000,"bigblind":40000,"min_bring_in":3000000,"max_bring_in":8000000,
          "gametype":0,"hot_rating":100,"cannot_sit":{"res":1}}}})";

/// The room list and the table buttons over the package's own pictures.
class RoomLayerShotTest : public support::PageShotTest {
protected:
    void SetUp() override {
        PageShotTest::SetUp();
        SpriteSheet::keepLoaded("lobby/lobby.plist");
        // The status must be in the profile before a test creates its page: RoomLayer then finds
        // seven rooms, level 8 and the money already there.
        GameGlobal::dataModal->profileData->processKeyValue(SocketKey::SessionStatus, kStatus);
        openStack();
    }

    support::RecordingHost host;
};

TEST_P(RoomLayerShotTest, NormalRooms) {
    // As the lobby shows it: the first page of the stack, in a container over the visible area.
    stack->pushToLayerByLayer(RoomLayer::create(false), true, false);
    shoot("rooms");
}

TEST_P(RoomLayerShotTest, TableButtonsAndTheirChooser) {
    // A plain coloured layer takes the place of the lobby page and carries the buttons, the badge
    // and later the chooser.
    Ref<Layer> home = ColorLayer::create(Color{40, 60, 110}, kOpaque, visibleSize());
    Ref<LobbyTableLayer> buttons = LobbyTableLayer::create();
    home->addChild(buttons, 4);
    Ref<BadgeNode> badge = BadgeNode::create();
    badge->setNumber(12);
    // The badge is placed from the fourth button's own position, without conversion. That fits as
    // long as the button's parents add no offset of their own within `home`. Order 5 puts it above
    // the buttons at 4.
    home->addChild(badge, buttons->getButton(3)->getPosition() + Point{38, 50}, 5);
    stack->pushToLayerByLayer(home, true, false);
    shoot("tables");

    Ref<LobbyTableSelectParam> param = LobbyTableSelectParam::create();
    param->setTableSelect(TableSelect::Rooms);
    // The chooser belongs to the first button, so it is given that button's position.
    param->setTablePosition(buttons->getButton(0)->getPosition());
    // Order 10 draws the chooser over both the buttons and the badge, which stay in the picture
    // beneath it.
    home->addChild(LobbyClipLayer::createWithBaseLayer(*home, *param), 10);
    shoot("chooser");
}

// Runs each TEST_P above once per screen and takes the end of the test's name from shotScreenName.
INSTANTIATE_TEST_SUITE_P(Screens, RoomLayerShotTest, support::kShotScreens, support::shotScreenName);

}  // namespace
