/*
 * Sends lobby commands to a server with a guest signed in and checks the keys and the JSON shapes
 * of the answers. The constructor signs in and takes the login's own messages, so that a test
 * starts with its own commands. Tests of a single answer read it through answerTo; the ticker test
 * steps the clock and collects the messages itself, because there the time of arrival matters.
 */
#include "tests/desktop/server/ServerFixture.h"

namespace server_test {
namespace {

using ::testing::ElementsAre;

class LobbyTest : public ServerTest {
protected:
    LobbyTest() {
        server().loginAsGuest();
        answers();
    }

    // For tests that read the value under one key. A test that cares which keys arrive, and how
    // many, uses answersTo directly.
    Json::Value answerTo(std::string_view command, SocketKey key) { return valueOf(answersTo(command), key); }
};

TEST_F(LobbyTest, EveryStartCommandIsAnsweredByItsKey) {
    const std::pair<const char*, int> commands[] = {
        {"lobby_loading_ad", 29},    {"lobby_banner", 30},    {"lobby_bigbanner", 31},     {"lobby_announce_new", 32},
        {"show_coupon_info", 35},    {"get_message_num", 37}, {"plant_push_notify", 39},   {"get_event_status", 40},
        {"lobby_logout_ad", 41},     {"action_list", 43},     {"invite_me", 46},           {"getDealerInfo", 50},
        {"getMyGameRoomItems", 52},  {"slot9_info", 182},     {"act_moods_backpack", 125}, {"store_mood_backpack", 127},
        {"get_camp_mood_list", 138},
    };
    for (const auto& [command, key] : commands) {
        std::vector<Message> answer = answersTo(command);
        // The winners' broadcasts that the banners started arrive on their own time, among later answers.
        std::erase_if(answer, [](const Message& message) { return message.key == SocketKey::LobbyMarquee; });
        // The exact match also fails on a second answer or an extra key. It is an ASSERT because
        // answer[0] is read below.
        ASSERT_THAT(keysOf(answer), ElementsAre(key)) << command;
        // A new player's first session is offered no big banner.
        if (std::string_view(command) != "lobby_bigbanner") {
            // For JsonCpp, null, [] and {} are all empty, so each of these fails here, while a
            // plain number or text passes.
            EXPECT_FALSE(parse(answer[0].value).empty()) << command;
        }
    }
}

TEST_F(LobbyTest, BannersAdvertsAndTheAnnouncementHaveTheShapesTheLobbyReads) {
    const Json::Value banners = answerTo("lobby_banner", SocketKey::LobbyBanners);
    // Without this an empty list would pass, since the loop below would check nothing.
    ASSERT_FALSE(banners.empty());
    for (const Json::Value& banner : banners) {
        ASSERT_GE(banner.size(), 2u);
        EXPECT_TRUE(banner[0].asString().starts_with("http://"));
    }
    const Json::Value loading = answerTo("lobby_loading_ad", SocketKey::LobbyLoadingBanners);
    EXPECT_EQ(loading[0].asString(), "0") << "serial 0 and no picture: the game's own advert";
    EXPECT_EQ(loading[1].asString(), "");

    const Json::Value announcement = answerTo("lobby_announce_new", SocketKey::LobbyAnnouncement);
    ASSERT_EQ(announcement[0].size(), 4u) << "id number, title, content, announce id";
    EXPECT_FALSE(announcement[0][3].asString().empty());
    EXPECT_EQ(announcement[5].asInt(), 0) << "a new player's first session pops nothing up";

    // No advert is required; the loop only holds those that come to the four members. The
    // range-for keeps the returned value alive until it ends.
    for (const Json::Value& advert : answerTo("lobby_logout_ad", SocketKey::LobbyLogoutAds)) {
        for (const char* member : {"id", "pic", "type", "link"}) EXPECT_TRUE(advert.isMember(member)) << member;
    }
    for (const Json::Value& plan : answerTo("plant_push_notify", SocketKey::LobbyPushPlans)) {
        EXPECT_GT(plan["time"].asInt(), 0);
        EXPECT_FALSE(plan["serial"].asString().empty());
    }
}

TEST_F(LobbyTest, TheWinnersTickerHearsOfBigWinsAfterTheBannersOneAtATime) {
    // Sent with receive, so that whatever it sets off is left for the loop below to collect.
    server().receive("lobby_banner");
    std::vector<double> heard;
    // Sixty steps of one game second. A broadcast is noted under the step in which it came, so
    // times are whole seconds: one that arrives during the first second is heard at 0.
    for (double passed = 0; passed < 60; passed += 1) {
        server().advance(1);
        for (const Message& message : server().takeMessages()) {
            if (message.key != SocketKey::LobbyMarquee) continue;
            heard.push_back(passed);
            const Json::Value broadcast = parse(message.value);
            // The text travels as percent-encoded UTF-8, three bytes to each of these characters,
            // so the prefix is compared in that form.
            EXPECT_THAT(broadcast["msg"].asString(), ::testing::StartsWith("%E6%81%AD%E5%96%9C")) << "恭喜, encoded";
            for (const char* channel : {"R", "G", "B"}) EXPECT_TRUE(broadcast[channel].isInt()) << channel;
        }
    }
    ASSERT_EQ(heard.size(), 3u);
    // Times are whole steps, so more than 10 means that the second broadcast came at least 11
    // steps after the first.
    EXPECT_GT(heard[1] - heard[0], 10) << "the ticker shows one broadcast at a time";
}

TEST_F(LobbyTest, TheActivityListHoldsNoLobbyActionAndAStepUpStateThatDoesNotPopUp) {
    const Json::Value activities = answerTo("action_list", SocketKey::LobbyActionList);
    EXPECT_FALSE(activities.isMember("lobby_action"));
    EXPECT_NE(activities["show"].asString(), "lobby_action");
    int count = 0;
    for (const std::string& name : activities.getMemberNames()) {
        const Json::Value& activity = activities[name];
        // The activities share their object with plain members such as "show", which is text, so
        // whatever is not an object is passed over.
        if (!activity.isObject()) continue;
        ++count;
        EXPECT_FALSE(activity["name"].asString().empty());
        ASSERT_EQ(activity["result"].size(), 6u);
        EXPECT_TRUE(activity["result"][2].isString()) << "the coins go as text";
        // A fixed date can be expected only because the server's wall clock is set by the fixture
        // and not read from the machine.
        EXPECT_EQ(activity["result"][3].asString(), "2027/01/01") << "from the wall clock";
    }
    // Guards the loop: a list without a single activity would otherwise pass.
    EXPECT_GT(count, 0);
}

TEST_F(LobbyTest, TheDealerListNamesTheNineSlotsAndTheVipDealer) {
    const Json::Value info = answerTo("getDealerInfo", SocketKey::DealerInfo);
    std::vector<int> serials;
    for (const Json::Value& dealer : info["dealer_data"]) {
        serials.push_back(dealer["serial"].asInt());
        EXPECT_FALSE(dealer["name"].asString().empty());
        EXPECT_FALSE(dealer["long_description"].asString().empty());
    }
    // The order is free, but a missing, extra or repeated serial fails. Nine slots and the VIP
    // dealer make the ten numbers.
    EXPECT_THAT(serials,
                ::testing::UnorderedElementsAre(12001, 12004, 12018, 12019, 12020, 12021, 12026, 12027, 12028, 12029));
    // The dealer in the player's room has to be one of the serials listed above.
    EXPECT_EQ(answerTo("getMyGameRoomItems", SocketKey::DealerRoomItems)["list"]["dealer"].asInt(), 12001);
}

TEST_F(LobbyTest, TheInvitationAndItemListsCarryWhatTheGameKeeps) {
    const Json::Value invitation = answerTo("invite_me", SocketKey::InviteMe);
    ASSERT_GE(invitation.size(), 6u);
    // Item 0 is the player's own code, the one a friend sends back with invite_enter, so it must
    // be neither "0" nor empty.
    EXPECT_NE(invitation[0].asString(), "0");
    EXPECT_FALSE(invitation[0].asString().empty());

    for (const Json::Value& item : answerTo("act_moods_backpack", SocketKey::TableMotionList)) {
        EXPECT_EQ(item["can_use"].asInt(), 1);
        EXPECT_FALSE(item["serial"].asString().empty());
        EXPECT_GT(item["count"].asInt(), 0);
    }
    for (const auto& [command, key] : {std::pair{"store_mood_backpack", SocketKey::TableStoreMoodList},
                                       std::pair{"get_camp_mood_list", SocketKey::TableCampMoodList}}) {
        const Json::Value list = answerTo(command, key);
        EXPECT_LE(list.size(), 10u) << "the game reads ten at most";
        // The id must be text in the JSON itself: isString fails on a number, where asString would
        // quietly convert it.
        for (const Json::Value& emoticon : list) EXPECT_TRUE(emoticon["wid"].isString()) << command;
    }
    // Each shop emoticon has time left, which its picture shows.
    for (const Json::Value& emoticon : answerTo("store_mood_backpack", SocketKey::TableStoreMoodList))
        EXPECT_GT(emoticon["expire"].asInt64(), 0);
    EXPECT_EQ(answerTo("slot9_info", SocketKey::SlotFreeEvent)["EventEndTime"].asString(), "-1");
}

}  // namespace
}  // namespace server_test
