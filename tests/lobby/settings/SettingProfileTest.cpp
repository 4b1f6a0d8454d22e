/*
 * Drives the account form of the settings page: the checks on typed fields, the line that carries
 * a change to the server, and the answer that makes the change last. A faulty field ends in an
 * alert with nothing sent. If the input passes, the line goes out, but the profile and the host's
 * remembered password wait for the server's success; a chosen title, by contrast, is kept at once.
 * Login kind and status shape the form, so they are set before it opens.
 */
#include <json/reader.h>

#include "core/data/session/SettingData.h"
#include "lobby/LobbyDialogLayer.h"
#include "lobby/pages/LobbyBackDialogLayer.h"
#include "lobby/pages/LobbyProfileDetailNode.h"
#include "lobby/settings/ChangeTitleLayer.h"
#include "lobby/settings/SettingLayer.h"
#include "lobby/settings/SettingProfileLayer.h"
#include "login/RegisterConvertLayer.h"
#include "tests/lobby/LobbyFixture.h"

using namespace morvo;
using lobby_test::LobbyTest;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The account tab of the settings page, opened in the lobby for a member who signed in with his password.
class SettingProfileTest : public LobbyTest {
protected:
    // The remembered password is the same old12345 that the password cases type as the right old
    // one, and annie is the account under which a changed password is stored again.
    void SetUp() override {
        LobbyTest::SetUp();
        host.answer("checkIsPad_", false);
        host.answer("getRememberedAccount_", "annie");
        host.answer("getRememberedPassword_", "old12345");
    }

    SettingProfileLayer& open(LoginFlag login = LoginFlag::Account) {
        // The login kind is set before the page exists because it decides which rows the form has.
        profile().setLoginFlag(login);
        enterLobby();
        lobby->pushToLayerByFlag(PushLayer::Settings, false, false);
        wait(support::kFrame);
        auto* page = dynamic_cast<SettingLayer*>(lobby->getTopPage());
        EXPECT_NE(page, nullptr);
        // Drops whatever was sent while the lobby and the page opened, so that the lines a test
        // expects are the form's alone.
        host.clear();
        return *page->getProfilePage();
    }

    static void readStatus(const std::string& json) {
        Json::Value status;
        Json::Reader().parse(json, status);
        profile().readSessionProfile(status);
    }

    /// A "set_user_data" line read back, as the server reads it.
    static Json::Value argumentOf(const std::string& line) {
        // Cuts at the first space only. In "set_user_data [" that is index 13, so the JSON starts
        // at 14, and spaces inside a nickname stay untouched.
        Json::Value fields;
        EXPECT_TRUE(Json::Reader().parse(line.substr(line.find(' ') + 1), fields)) << line;
        return fields;
    }
};

TEST_F(SettingProfileTest, EachFieldGivesItsFirstFaultAndSendsNothing) {
    readStatus(R"({"nickname":"Annie","email":"a@b.tw"})");
    SettingProfileLayer& form = open();
    struct Case {
        std::string nickname, email, oldPassword, newPassword, confirm;
        std::string fault;
    };
    const std::string ok = "new12345";
    // The rows lie close to the limits: eleven characters where a nickname may have ten, seven
    // where a password needs eight, eight letters with no digit, then a space or an exclamation
    // mark among good characters.
    for (const Case& row : {
             Case{"Annie", "", "", "", "", "不能輸入相同的資料喔！"},
             Case{"", "", "", "", "", "暱稱不得為空"},
             Case{"一二三四五六七八九十一", "", "", "", "", "暱稱不得超過10個字"},
             Case{"", "a@b.tw", "", "", "", "不能輸入相同的資料喔！"},
             Case{"", "", "", "", "", "信箱不得為空"},
             Case{"", "ab.tw", "", "", "", "電子信箱格式不符"},
             Case{"", "", "wrong", ok, ok, "舊密碼錯誤"},
             Case{"", "", "old12345", "abc1234", "abc1234", "新密碼需8個半形英數字以上"},
             Case{"", "", "old12345", "abcdefgh", "abcdefgh", "密碼需同時有英數字"},
             Case{"", "", "old12345", "abcd 1234", "abcd 1234", "密碼需為英數字"},
             Case{"", "", "old12345", "1234abc!", "1234abc!", "密碼需為英數字"},
             Case{"", "", "old12345", "old12345", "old12345", "新密碼不得與舊密碼相同"},
             Case{"", "", "old12345", ok, "new12346", "確認密碼與新密碼不同"},
         }) {
        platform.alerts.clear();
        // The filled field chooses the button to press. The row for the empty nickname has no
        // filled field, just like the one for the empty mail, so the fault text tells them apart.
        if (!row.nickname.empty() || row.fault.find("暱稱") != std::string::npos) {
            form.getNicknameBox()->setText(row.nickname);
            form.controlEditNickClick();
        } else if (!row.oldPassword.empty()) {
            form.getPasswordBox(0)->setText(row.oldPassword);
            form.getPasswordBox(1)->setText(row.newPassword);
            form.getPasswordBox(2)->setText(row.confirm);
            form.controlEditPasswordClick();
        } else {
            form.getEmailBox()->setText(row.email);
            form.controlEditMailClick();
        }
        EXPECT_THAT(platform.alerts, ElementsAre(row.fault)) << row.nickname << row.email << row.newPassword;
    }
    EXPECT_THAT(host.sentLines(), IsEmpty());
}

TEST_F(SettingProfileTest, TypedTextGoesOutWholeAndEscapedAndOnlyASuccessIsKept) {
    readStatus(R"({"nickname":"Annie"})");
    SettingProfileLayer& form = open();
    listen(SessionStatusDone);
    // In the raw string the backslash and the n are two characters, not a line break. Sent
    // unescaped, the quote would end the JSON string right after the A.
    const std::string nickname = R"(A"n\n😀 }])";
    form.getNicknameBox()->setText(nickname);
    form.controlEditNickClick();
    ASSERT_EQ(host.sentLines().size(), 1u);
    const std::string line = host.sentLines().front();
    EXPECT_TRUE(line.starts_with("set_user_data [null,null,")) << line;
    const Json::Value fields = argumentOf(line);
    ASSERT_EQ(fields.size(), 8u);
    EXPECT_EQ(fields[2].asString(), nickname) << "ten characters with a quote, a backslash and an emoji, uncut";
    // The eight places are fixed: old and new password first, nickname third, mail last. A null
    // stands where nothing is to change.
    for (const Json::ArrayIndex other : {0u, 1u, 3u, 4u, 5u, 6u, 7u}) EXPECT_TRUE(fields[other].isNull()) << other;

    // An answer with a text is a refusal; an answer without one is a success.
    post(SetUserDataDone, Text::create("修改錯誤，請稍候再試"));
    EXPECT_THAT(platform.alerts, ElementsAre("修改錯誤，請稍候再試"));
    EXPECT_EQ(profile().getNickname(), "Annie") << "a refusal keeps nothing";
    EXPECT_THAT(heard, IsEmpty());

    // The nickname sent before is still held after the refusal, so this success stores it without
    // another click.
    post(SetUserDataDone);
    EXPECT_EQ(profile().getNickname(), nickname);
    EXPECT_THAT(heard, ElementsAre("SessionStatusDone"));
    EXPECT_EQ(platform.alerts.back(), "修改成功");

    host.clear();
    form.getEmailBox()->setText("ann@example.com");
    form.controlEditMailClick();
    EXPECT_THAT(host.sentLines(),
                ElementsAre(R"(set_user_data [null,null,null,null,null,null,null,"ann@example.com"])"));
    post(SetUserDataDone);
    EXPECT_EQ(profile().getEmail(), "ann@example.com");
}

TEST_F(SettingProfileTest, ANewPasswordIsRememberedByTheHostOnlyOnceTheServerTookIt) {
    SettingProfileLayer& form = open();
    form.getPasswordBox(0)->setText("old12345");
    // Eight characters with letters and digits among them, so the quote alone is at fault, and the
    // form turns it away before a line is sent.
    form.getPasswordBox(1)->setText("new\"1234");
    form.getPasswordBox(2)->setText("new\"1234");
    form.controlEditPasswordClick();
    EXPECT_THAT(platform.alerts, ElementsAre("密碼需為英數字"));
    form.getPasswordBox(1)->setText("new12345");
    form.getPasswordBox(2)->setText("new12345");
    form.controlEditPasswordClick();
    EXPECT_THAT(host.sentLines(),
                ElementsAre(R"(set_user_data ["old12345","new12345",null,null,null,null,null,null])"));
    EXPECT_THAT(host.callsTo("updateRememberedAccountPassword_"), IsEmpty());

    // The answer comes in through the data layer here, not as a posted event, so the reading of
    // "[1]" is covered as well.
    GameGlobal::dataModal->settingData->processKeyValue(SocketKey::SettingUserDataResult, "[1]");
    const auto stored = host.callsTo("updateRememberedAccountPassword_");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text(0), "annie");
    EXPECT_EQ(stored[0].text(1), "new12345");
    for (int box = 0; box < 3; ++box) EXPECT_EQ(form.getPasswordBox(box)->getText(), "") << box;
}

TEST_F(SettingProfileTest, ASocialLoginHasSixRowsWithoutMailPasswordsOrPhotoButton) {
    SettingProfileLayer& form = open(LoginFlag::Facebook);
    EXPECT_EQ(form.getRowCount(), 6);
    // What a social login lacks is not merely hidden: these getters give null, so code that uses
    // them must check first.
    EXPECT_EQ(form.getEmailBox(), nullptr);
    EXPECT_EQ(form.getPasswordBox(0), nullptr);
    EXPECT_EQ(form.getRecordPasswordBox(), nullptr);
    EXPECT_EQ(form.getPhotoButton(), nullptr);
    EXPECT_FLOAT_EQ(form.getScrollView()->getContainerSize().height, 12 + 54 * 6);
}

TEST_F(SettingProfileTest, TheIdentityButtonLeadsWhereTheAccountKindSays) {
    struct Case {
        std::string status;
        std::string shown, button;
    };
    // The first two rows share verify 1, so verifying decides between them: 7 makes a guest, who
    // is offered membership, while 0 offers verification.
    for (const Case& row :
         {Case{R"({"verify":1,"verifying":7})", "訪客", "成為會員"},
          Case{R"({"verify":1,"verifying":0})", std::string(ProfileData::getVerifyName(1)), "立刻認證"},
          Case{R"({"verify":2,"verifying":3})", std::string(ProfileData::getVerifyName(2)), "升級VIP"}}) {
        readStatus(row.status);
        SettingProfileLayer& form = open();
        EXPECT_EQ(form.getIdentityLabel()->getString(), row.shown) << row.status;
        EXPECT_EQ(form.getIdentityButton()->getTitle(ControlState::Normal), row.button) << row.status;
    }
    readStatus(R"({"verify":1,"verifying":7})");
    SettingProfileLayer& form = open();
    form.controlVerifyClick();
    wait(1);
    EXPECT_NE(dynamic_cast<RegisterConvertLayer*>(lobby->getTopPage()), nullptr);
}

TEST_F(SettingProfileTest, LoggingOutWithoutTheRememberedPasswordLeavesTheHostTheAccountAlone) {
    SettingProfileLayer& form = open();
    listen(BackToLogin);
    // The click flips the switch, so it has to start on; from off it would turn remembering on,
    // and the logout would be tested the wrong way round.
    ASSERT_TRUE(IsRecordPassword.get());
    form.controlRecordPasswordClick();
    EXPECT_FALSE(IsRecordPassword.get());
    form.controlLogoutClick();
    const auto stored = host.callsTo("updateRememberedAccountPassword_");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text(0), "annie");
    EXPECT_EQ(stored[0].text(1), "");
    EXPECT_THAT(host.sentLines(), ElementsAre("logout"));
    EXPECT_FALSE(host.callsTo("disconnect_").empty());
    EXPECT_THAT(heard, ElementsAre("NotifyBackToLogin"));
}

TEST_F(SettingProfileTest, WhileTheFormScrollsItsControlsAreOffAndThoseUnderTheBandStayOff) {
    SettingProfileLayer& form = open();
    ScrollView& view = *form.getScrollView();
    // The scroll callbacks are called by hand, so no drag is needed. The one for the end turns
    // controls on again according to where they stand, not all alike.
    form.scrollViewDidScroll(view);
    for (const Ref<Control>& control : form.getControls()) EXPECT_FALSE(control->isEnabled());
    // Scrolled to the bottom: the top rows have gone under the title band.
    view.setContentOffset(view.getMaxContainerOffset());
    form.scrollViewDidEndScroll(view);
    EXPECT_FALSE(form.getNicknameBox()->isEnabled());
    EXPECT_TRUE(form.getIdentityButton()->isEnabled());
}

TEST_F(SettingProfileTest, ATitleIsDecodedOnceAndShowsAlikeInTheFormAndTheCard) {
    // "%2541" is the title "%41", which a second decoding would turn into "A".
    readStatus(R"({"name_title":"%2541","title_list":[["1","%2541"],["2","%E8%B3%AD%E7%A5%9E"],["3","x"]]})");
    SettingProfileLayer& form = open();
    EXPECT_EQ(form.getTitleLabel()->getString(), "%41");

    form.controlChangeTitleClick();
    wait(ChangeTitleLayer::kOpenSeconds + support::kFrame);
    // Holding a reference keeps the chooser alive after it leaves the form, so that its missing
    // parent can still be read once it has closed.
    Ref<ChangeTitleLayer> chooser;
    for (const Ref<Node>& child : form.getChildren()) {
        if (auto* found = dynamic_cast<ChangeTitleLayer*>(child.get())) chooser = found;
    }
    ASSERT_NE(chooser, nullptr);
    EXPECT_FLOAT_EQ(ChangeTitleLayer::listHeight(3), 100);
    EXPECT_FLOAT_EQ(ChangeTitleLayer::listHeight(6), 130);
    EXPECT_EQ(chooser->getTableView()->getCellCount(), 3);

    TableView& list = *chooser->getTableView();
    // Index 1 is the second title, whose id is 2; the line carries the id, not the index. The
    // profile changes with no answer from the server awaited.
    chooser->tableCellTouched(list, *list.cellAtIndex(1));
    EXPECT_THAT(host.sentLines(), ElementsAre("use_item_socket 2"));
    EXPECT_EQ(profile().getTitleName(), "賭神");
    EXPECT_EQ(form.getTitleLabel()->getString(), "賭神");
    wait(ChangeTitleLayer::kCloseSeconds + support::kFrame);
    EXPECT_EQ(chooser->getParent(), nullptr);

    // The same title from the list of the card: its text as it stands.
    Ref<LvNameParam> percent = profile().getLvNameArray()[0];
    // The profile's list holds names already decoded, so the form must take this one as it is;
    // decoding it again would show "A".
    post(ChangeTitleName, percent);
    EXPECT_EQ(form.getTitleLabel()->getString(), "%41");
}

}  // namespace
