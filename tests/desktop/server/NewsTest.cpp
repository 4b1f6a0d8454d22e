/*
 * Follows what the lobby offers a player from one session to the next: daily award, coupon, big
 * banner, announcement, notices and the reward for a friend's code. Days pass by moving the
 * fixture's now, seconds by advancing the server. What was offered is kept with the player and not
 * with the session, so a result depends on how many sessions came before. A new player's first
 * session offers nothing, so tests of an offer open that one first.
 */
#include "tests/desktop/server/ServerFixture.h"

namespace server_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kADay = 24 * 60 * 60;
// Game seconds within which a notice must arrive; the same span is waited out before a test
// concludes that none will.
constexpr double kNoticeTime = 25;

class NewsTest : public ServerTest {
protected:
    /// Signs the device's guest in again, as a new session, and opens the lobby; the messages of the opening.
    std::vector<Message> newSession() {
        server().loginAsGuest();
        answers();
        return answersTo("lobby_loading_ad");
    }

    Json::Value answerTo(std::string_view command, SocketKey key) { return valueOf(answersTo(command), key); }
    Json::Value status() { return answerTo("session_status", SocketKey::SessionStatus); }
    // The balance goes as text and may need 64 bits. Text that is not a number makes stoll throw,
    // which fails the test.
    std::int64_t coins() { return std::stoll(status()["tmoney"].asString()); }

    /// What this opening of the lobby pops up by itself, as the lobby reads the answers.
    std::vector<std::string> popUps() {
        std::vector<std::string> shown;
        // The offers are asked for in their order of precedence, and all four every time, so two
        // popping up in one session would show as two names. Only the daily award needs a claim;
        // for the others, this asking is enough to let the next session move on.
        if (status()["check_daily_award"].asInt() >= 1) shown.emplace_back("daily");
        if (answerTo("show_coupon_info", SocketKey::LobbyCoupon)[0].asInt() > 0) shown.emplace_back("coupon");
        // A list of fewer than three items means that there is no banner to show.
        if (answerTo("lobby_bigbanner", SocketKey::LobbyBigBanners).size() >= 3) shown.emplace_back("banner");
        if (answerTo("lobby_announce_new", SocketKey::LobbyAnnouncement)[5].asInt() == 1) shown.emplace_back("news");
        return shown;
    }

    // Takes every message that is waiting and keeps only the notices; the others are gone for
    // later calls.
    std::vector<Message> noticesWithin(double seconds) {
        server().advance(seconds);
        std::vector<Message> notices = server().takeMessages();
        std::erase_if(notices, [](const Message& message) { return message.key != SocketKey::LobbyNotices; });
        return notices;
    }
};

TEST_F(NewsTest, ANewPlayersFirstSessionPopsNothingUpAndHasNoCoupon) {
    newSession();
    EXPECT_THAT(popUps(), IsEmpty());
    EXPECT_TRUE(status()["coupon_info"].isNull());
    EXPECT_THAT(noticesWithin(kNoticeTime), IsEmpty());
    // A claim without an offer is still answered, with the code -1.
    EXPECT_EQ(answerTo("get_daily_award", SocketKey::LobbyDailyAward)["code"].asInt(), -1);
}

TEST_F(NewsTest, EachOpeningPopsUpOneThingEachOnceADayAndTheDailyAwardFirst) {
    // Uses up the new player's empty first session, so the first opening recorded below is the
    // second session.
    newSession();
    std::vector<std::vector<std::string>> openings;
    for (int session = 0; session < 5; ++session) {
        newSession();
        openings.push_back(popUps());
        if (openings.back() == std::vector<std::string>{"daily"}) answersTo("get_daily_award");
        // The server may start again between sessions: what was offered is kept with the player.
        restart();
    }
    EXPECT_THAT(openings, ElementsAre(ElementsAre("daily"), ElementsAre("coupon"), ElementsAre("banner"),
                                      ElementsAre("news"), IsEmpty()));

    // A full day always lands on the next date, whatever the hour at which the test began.
    now += kADay;
    newSession();
    EXPECT_THAT(popUps(), ElementsAre("daily")) << "the next day";
    answersTo("get_daily_award");
    newSession();
    EXPECT_THAT(popUps(), ElementsAre("coupon")) << "the announcement pops up once only";
}

TEST_F(NewsTest, TheDailyAwardPaysOnceADayAndNamesWhatTheOtherBoxesHeld) {
    newSession();
    // The award is first offered in the second session, hence two openings in a row.
    newSession();
    const std::int64_t before = coins();
    const Json::Value award = answerTo("get_daily_award", SocketKey::LobbyDailyAward);
    ASSERT_EQ(award["code"].asInt(), 1);
    EXPECT_EQ(award["award_info"]["type"].asInt(), 1) << "coins";
    const std::int64_t paid = award["award_info"]["patch"].asInt64();
    EXPECT_GE(paid, 1000);
    EXPECT_EQ(coins(), before + paid);
    ASSERT_EQ(award["award_info_other"].size(), 2u);
    EXPECT_EQ(award["award_info_other"][1]["type"].asInt(), 4);
    EXPECT_FALSE(award["award_info_other"][1]["serial"].asString().empty()) << "an emoticon names its face";

    EXPECT_EQ(status()["check_daily_award"].asInt(), 0);
    EXPECT_EQ(answerTo("get_daily_award", SocketKey::LobbyDailyAward)["code"].asInt(), -1);
    EXPECT_EQ(coins(), before + paid) << "a second claim pays nothing";
}

TEST_F(NewsTest, TheCouponCountsDownToTheEndOfTheDay) {
    // Moves to six hours past the start of the day, which leaves 86400 - 21600 = 64800 seconds on
    // the coupon.
    now += 6 * 60 * 60;
    newSession();
    newSession();
    const Json::Value coupon = status()["coupon_info"];
    ASSERT_EQ(coupon.size(), 5u);
    EXPECT_EQ(coupon[0].asInt(), 0) << "the first coupon";
    EXPECT_EQ(coupon[2].asInt64(), static_cast<std::int64_t>(kADay - 6 * 60 * 60));
}

TEST_F(NewsTest, ANoticeArrivesAfterTheOpeningUntilItIsAcknowledged) {
    newSession();
    // Lets the first session's notice time run out, so that nothing from it can be counted for the
    // next one.
    noticesWithin(kNoticeTime);
    newSession();
    const std::vector<Message> notices = noticesWithin(kNoticeTime);
    ASSERT_EQ(notices.size(), 1u);
    const Json::Value notice = parse(notices[0].value);
    ASSERT_EQ(notice.size(), 3u) << "serial, title, content";

    newSession();
    EXPECT_EQ(noticesWithin(kNoticeTime).size(), 1u) << "not yet acknowledged";
    // Builds the acknowledgement as a JSON list of one text: a serial of 7 is sent as notify
    // ["7"].
    answersTo(R"(notify [")" + notice[0].asString() + R"("])");
    newSession();
    EXPECT_THAT(noticesWithin(kNoticeTime), IsEmpty());
}

TEST_F(NewsTest, AFriendsCodePaysBothOnceAndAnyOtherCodeIsRefused) {
    server().loginWithAccount("demo", "morvo123");
    answers();
    const Json::Value friendInvitation = answerTo("invite_me", SocketKey::InviteMe);
    const std::string friendCode = friendInvitation[0].asString();
    // Item 3 counts the friends who entered this player's code; it must rise to 1 by the end.
    EXPECT_EQ(friendInvitation[3].asInt(), 0);
    const std::int64_t friendBefore = coins();

    server().loginAsGuest();
    answers();
    const Json::Value own = answerTo("invite_me", SocketKey::InviteMe);
    EXPECT_EQ(own[2].asInt(), 1) << "the code's page is offered";
    const std::int64_t before = coins();
    // Enters a code as the signed-in player and returns the first item of the result: 1 if it was
    // accepted, 0 if refused.
    const auto enter = [&](const std::string& code) {
        Json::Value line(Json::arrayValue);
        line.append(code);
        // The JSON writer escapes quotes, so a code that holds them stays one text and cannot turn
        // into a second list item. The line break it may add at the end is dropped when the
        // command is parsed.
        return answerTo("invite_enter " + Json::FastWriter().write(line), SocketKey::InviteEnterResult)[0].asInt();
    };
    // In turn: the player's own code, one that belongs to nobody, one with JSON punctuation
    // inside, and an empty one.
    for (const std::string& wrong :
         {own[0].asString(), std::string("MV999999"), std::string(R"(MV"],["1)"), std::string()}) {
        EXPECT_EQ(enter(wrong), 0) << wrong;
    }
    EXPECT_EQ(coins(), before);

    std::string lowerCase = friendCode;
    // tolower is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char first.
    for (char& c : lowerCase) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(enter(lowerCase), 1) << "letters in either case";
    const std::int64_t reward = own[5].asInt();
    EXPECT_EQ(coins(), before + reward);
    // The same code in its original letters is refused too, so a change of case does not make it a
    // new one.
    EXPECT_EQ(enter(friendCode), 0) << "once only";
    EXPECT_EQ(coins(), before + reward);
    EXPECT_EQ(answerTo("invite_me", SocketKey::InviteMe)[2].asInt(), 0) << "the code's page is no longer offered";

    server().loginWithAccount("demo", "morvo123");
    answers();
    // The friend was signed out when his code was entered, so his reward must have been kept for
    // him until this login.
    EXPECT_EQ(coins(), friendBefore + reward);
    EXPECT_EQ(answerTo("invite_me", SocketKey::InviteMe)[3].asInt(), 1) << "his count of friends invited";
}

}  // namespace
}  // namespace server_test
