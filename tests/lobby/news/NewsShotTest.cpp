#include "core/data/lobby/InviteData.h"
#include "core/data/lobby/LobbyInfo.h"
#include "lobby/news/LobbyAnnounceLayer.h"
#include "lobby/news/LobbyBigBannerLayer.h"
#include "lobby/news/LobbyCouponLayer.h"
#include "lobby/news/LobbyDailyLayer.h"
#include "lobby/news/LobbyInviteDialogLayer.h"
#include "lobby/news/LobbyNotifyLayer.h"
#include "tests/lobby/news/NewsFixture.h"
#include "tests/support/ScreenShotTest.h"

using namespace morvo;

namespace {

/// The news dialogs over the package's own pictures.
class NewsShotTest : public news_test::NewsFixture<support::ScreenShotTest> {
protected:
    void SetUp() override {
        NewsFixture::SetUp();
        SpriteSheet::keepLoaded("lobby/lobby.plist");
    }
};

TEST_P(NewsShotTest, TheDailyAwardBeforeAndAfterTheDraw) {
    open(LobbyDailyLayer::create());
    shoot("news-daily");
    LobbyDailyLayer* daily = shown<LobbyDailyLayer>();
    daily->prizeMenuClick(1);
    post(GetDailyAward, std::string(R"({"code":1,"award_info":{"type":1,"patch":3500},
        "award_info_other":[{"type":3},{"type":4,"serial":"02"}]})"));
    wait(1);
    shoot("news-daily-revealed");
}

TEST_P(NewsShotTest, TheBirthdayCakes) {
    profile().setBirthday_Star(1);
    open(LobbyDailyLayer::create());
    shoot("news-birthday");
    shown<LobbyDailyLayer>()->prizeMenuClick(0);
    post(GetDailyAward, std::string(R"({"code":1,"award_info":{"type":4,"patch":{"serial":"01"}},
        "award_info_other":[{"type":1},{"type":3}]})"));
    wait(1.2f);
    shoot("news-birthday-revealed");
}

TEST_P(NewsShotTest, TheCouponAndTheLastVipDay) {
    open(LobbyCouponLayer::create(LobbyCouponType::FirstCoupon));
    shoot("news-coupon");
    shown<LobbyCouponLayer>()->closeDialog();
    wait(0.4f);
    open(LobbyCouponLayer::create(LobbyCouponType::LastVipDay));
    shoot("news-last-vip");
}

TEST_P(NewsShotTest, TheAnnouncementAndANotice) {
    GameGlobal::dataModal->lobbyInfo->processKeyValue(
        SocketKey::LobbyAnnouncement, R"([["1","歡迎來到Morvo德州撲克","<p>hi</p>","a1"],3,"","快速開始","",1])");
    open(LobbyAnnounceLayer::create());
    shoot("news-announcement");
    shown<LobbyAnnounceLayer>()->closeDialog();
    Ref<LobbyNotifyParam> notice = LobbyNotifyParam::create();
    notice->setSerial("n1");
    notice->setTitle("系統公告");
    open(LobbyNotifyLayer::create(notice));
    shoot("news-notice");
}

TEST_P(NewsShotTest, TheInvitationsTwoTabs) {
    GameGlobal::dataModal->inviteData->processKeyValue(SocketKey::InviteMe, R"(["MV10023","來玩",1,3,10,5000])");
    open(LobbyInviteDialogLayer::create());
    shoot("news-invite");
    LobbyInviteDialogLayer* dialog = shown<LobbyInviteDialogLayer>();
    dialog->menuTapClick(LobbyInviteDialogLayer::kEnterCodeTab);
    dialog->getCodeBox()->setText("MV10001");
    wait(0.1f);
    shoot("news-invite-enter");
}

INSTANTIATE_TEST_SUITE_P(Screens, NewsShotTest, support::kShotScreens, support::shotScreenName);

}  // namespace
