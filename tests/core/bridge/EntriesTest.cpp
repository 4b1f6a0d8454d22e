/*
 * Drives the calls that the host makes into the game: server messages sorted by key, reports to
 * listeners, notifications and global flags. Reports travel through the data model, whose parts
 * each point to their current target, so the fixture creates the model after the engine and
 * destroys it before. Entries must also cope with a missing target, a missing model and malformed
 * text. The last test crosses each listed entry with a wide range of keys and broken values.
 */
#include <gmock/gmock.h>

#include "core/bridge/DataProcess.h"
#include "core/bridge/Entries.h"
#include "core/bridge/GetHost.h"
#include "core/bridge/PingData.h"
#include "core/data/DataModal.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RecordingHost.h"

using namespace morvo;
using morvo::entries::MessageEntry;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

/// Hears what the bridges pass on, as the scenes and the signal bars do.
struct Listener final : TargetNotifier {
    virtual ~Listener() = default;
    void notifySocketResult(const char* text) override {
        // A null text is recorded as the word null, because building a string from a null pointer
        // is undefined and the tests need to see that null was passed on.
        heard.push_back(fmt::format("socket {}", text ? text : "null"));
    }
    void notifyLoginResult(const char* text) override {
        heard.push_back(fmt::format("login {}", text ? text : "null"));
    }
    void notifyUpdateNetwork() override { heard.emplace_back("network"); }
    void notifyUpdateLag() override { heard.emplace_back("lag"); }
    void notifyUpdateTimeout() override { heard.emplace_back("timeout"); }

    std::vector<std::string> heard;
};

class Entries : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The model is created on a running engine, and TearDown undoes the two steps in the
        // opposite order.
        GameGlobal::initDataModal();
    }
    void TearDown() override {
        GameGlobal::destoryDataModal();
        EngineTest::TearDown();
    }

    DataModal& model() { return *GameGlobal::dataModal; }

    support::RecordingHost host;
};

TEST(EntryForKey, NamesTheDataClassThatDecodesEachKey) {
    // The groups are not single ranges, so the table samples their edges. LobbyAction takes 43 and
    // 44 from between LobbyInfo's 42 and 45, GameData takes 63 and 64 from between the shop's 62
    // and 65, and AchieveData takes 119 from between GameData's 118 and 120. Keys such as 81 or
    // 134 lie inside GameData's span and still belong to nobody.
    const std::pair<int, MessageEntry> cases[] = {
        {2, MessageEntry::ProfileData},
        {15, MessageEntry::ProfileData},
        {21, MessageEntry::ProfileData},
        {27, MessageEntry::ProfileData},
        {68, MessageEntry::ProfileData},
        {70, MessageEntry::ProfileData},
        {28, MessageEntry::LobbyInfo},
        {32, MessageEntry::LobbyInfo},
        {34, MessageEntry::LobbyInfo},
        {42, MessageEntry::LobbyInfo},
        {45, MessageEntry::LobbyInfo},
        {43, MessageEntry::LobbyAction},
        {44, MessageEntry::LobbyAction},
        {46, MessageEntry::InviteData},
        {47, MessageEntry::InviteData},
        {48, MessageEntry::SettingData},
        {52, MessageEntry::SettingData},
        {53, MessageEntry::PurchaseData},
        {57, MessageEntry::PurchaseData},
        {58, MessageEntry::AchieveData},
        {60, MessageEntry::AchieveData},
        {119, MessageEntry::AchieveData},
        {61, MessageEntry::ShopData},
        {62, MessageEntry::ShopData},
        {65, MessageEntry::ShopData},
        {67, MessageEntry::ShopData},
        {71, MessageEntry::CompeteData},
        {74, MessageEntry::CompeteData},
        {63, MessageEntry::GameData},
        {64, MessageEntry::GameData},
        {75, MessageEntry::GameData},
        {118, MessageEntry::GameData},
        {120, MessageEntry::GameData},
        {198, MessageEntry::GameData},
        // Decoded by nobody.
        {0, MessageEntry::DesktopData},
        {1, MessageEntry::DesktopData},
        {16, MessageEntry::DesktopData},
        {20, MessageEntry::DesktopData},
        {33, MessageEntry::DesktopData},
        {81, MessageEntry::DesktopData},
        {115, MessageEntry::DesktopData},
        {116, MessageEntry::DesktopData},
        {134, MessageEntry::DesktopData},
        {199, MessageEntry::DesktopData},
        {-5, MessageEntry::DesktopData},
    };
    for (const auto& [key, entry] : cases) {
        // The cast also lets through numbers without a name, such as -5, which must fall to
        // DesktopData.
        EXPECT_EQ(entries::entryForKey(static_cast<SocketKey>(key)), entry) << "key " << key;
    }
}

TEST_F(Entries, ReportsReachTheCurrentTargetAndAreDroppedWithoutOne) {
    // No target has been set yet, so these calls have nobody to tell and must simply return.
    entries::notifyTargetSocketResult("disconnect");
    entries::notifyTargetLoginResult("fail");
    entries::notifyTargetUpdateNetwork();

    Listener scene, signalBars;
    // Each part of the model serves its own reports: dataProcess the socket results, getHost the
    // login results, and pingData the network, lag and timeout updates. Two listeners make a
    // report that takes the wrong route visible.
    model().dataProcess->target = &scene;
    model().getHost->target = &scene;
    model().pingData->target = &signalBars;
    entries::notifyTargetSocketResult("disconnect");
    entries::notifyTargetLoginResult(nullptr);
    entries::notifyTargetUpdateNetwork();
    entries::notifyTargetUpdateLag();
    entries::notifyTargetUpdateTimeout();
    EXPECT_THAT(scene.heard, ElementsAre("socket disconnect", "login null"));
    EXPECT_THAT(signalBars.heard, ElementsAre("network", "lag", "timeout"));

    Listener nextScene;
    model().dataProcess->target = &nextScene;
    // Only the target at the moment of the report counts. Setting null last means that neither the
    // old scene nor the next one hears the reconnect.
    model().dataProcess->target = nullptr;
    entries::notifyTargetSocketResult("reconnect");
    EXPECT_EQ(scene.heard.size(), 2u);
    EXPECT_THAT(nextScene.heard, IsEmpty());
}

TEST_F(Entries, PostTheHostsNotificationsWithTheirTexts) {
    std::vector<std::string> posted;
    Observer observer;
    const auto record = [&](const Notification<Text> notification) {
        // The callback keeps its own copy of the notification, because the parameter ends with
        // this call while the observer stays registered. The posted list is captured by reference
        // and is declared before the observer, so it outlives it.
        observer.observe(notification, [&, notification](Text* text) {
            posted.push_back(fmt::format("{} {}", notification.name, text ? text->value : "-"));
        });
    };
    record(DateChange);
    record(CountryChange);
    record(SMSDone);
    record(Notification<Text>{"NotifyWebViewAction"});
    record(Notification<Text>{"NotifyGameEnterBackground"});
    observer.observe(PurchaseGoQuickPlay, [&] { posted.emplace_back("quick play"); });

    // Empty and null texts post nothing, so the expected list starts with the close action, the
    // only one of the three calls to get through.
    entries::postNotificationMessageWithValue("NotifyWebViewAction", "");
    entries::postNotificationMessageWithValue("NotifyWebViewAction", nullptr);
    entries::postNotificationMessageWithValue("NotifyWebViewAction", "close");
    // The variant without a value does post, with a null text, which the recorder writes as a
    // dash.
    entries::postNotificationMessage("NotifyGameEnterBackground");
    entries::datePickerChange("631152000");
    entries::countryChange("TW");
    entries::getVerifySMS("4321");
    entries::goQuickPlay();
    EXPECT_THAT(posted,
                ElementsAre("NotifyWebViewAction close", "NotifyGameEnterBackground -", "NotifyDateChange 631152000",
                            "NotifyCountryChange TW", "NotifySMSDone 4321", "quick play"));
}

TEST_F(Entries, SetTheGlobalsThatTheHostOwns) {
    entries::setIsEnableAutoLogin(0);
    EXPECT_EQ(GameGlobal::IsEnableAutoLogin, 0);
    entries::setIsEnableAutoLogin(1);
    EXPECT_EQ(GameGlobal::IsEnableAutoLogin, 1);
}

TEST_F(Entries, DoNothingWithoutADataModel) {
    // The model goes early here, and TearDown asks for its destruction again, which does nothing
    // when there is none.
    GameGlobal::destoryDataModal();
    Listener listener;
    for (const MessageEntry entry : {MessageEntry::GameData, MessageEntry::ProfileData, MessageEntry::DesktopData}) {
        entries::processKeyValue(entry, 5, "[1]");
    }
    entries::notifyTargetSocketResult("disconnect");
    entries::notifyTargetUpdateLag();
    EXPECT_THAT(host.calls(), IsEmpty());
    // Five calls are made without a model, three messages and two reports, and together they may
    // write at most one line.
    EXPECT_LE(logLines.size(), 1u) << "one line for a host that calls too early, not one a message";
}

// Every entry survives whatever the server may send under any key, with the data classes that exist.
TEST_F(Entries, SurviveHostileValuesUnderEveryKey) {
    // Nesting 100000 brackets deep would exhaust the stack of a parser that recurses without a
    // limit.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The values cover empty text, JSON that is cut off, null and empty members, numbers too large
    // for their types, bytes that are not valid UTF-8, and 65536 digits in a row.
    const std::string values[] = {"",
                                  " ",
                                  "[",
                                  "{\"a\":",
                                  "[null,{},[],\"\",-1]",
                                  "99999999999999999999999999 -99999999999999999999 1e999 nan",
                                  "\xff\xfe\xc0 \xe5\xb0",
                                  std::string(1 << 16, '9'),
                                  deep};
    const MessageEntry all[] = {MessageEntry::GameData,     MessageEntry::AchieveData, MessageEntry::InviteData,
                                MessageEntry::LobbyAction,  MessageEntry::LobbyInfo,   MessageEntry::FriendData,
                                MessageEntry::ProfileData,  MessageEntry::ShopData,    MessageEntry::SettingData,
                                MessageEntry::PurchaseData, MessageEntry::CompeteData, MessageEntry::DesktopData};
    for (const MessageEntry entry : all) {
        // Keys are not matched to their usual entry: 12 entries, 202 keys and 9 values give 21816
        // calls, among them many pairs that entryForKey would not produce.
        for (int key = -1; key <= 200; ++key) {
            for (const std::string& value : values) entries::processKeyValue(entry, key, value);
        }
    }
    // Some frames run so that work which the messages left for later is exercised too.
    wait(0.1f);
    // There is no value to compare: the test passes by getting here without a crash.
    SUCCEED();
}

}  // namespace
