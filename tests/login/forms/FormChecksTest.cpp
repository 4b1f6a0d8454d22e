/*
 * Checks the input rules and command texts of the login forms with literal inputs. Each test calls
 * the free functions directly, with no engine or fixture. A fault function returns the message to
 * show, or nullopt when the input passes, so the expected messages here must match the shown texts
 * character for character.
 */
#include <gmock/gmock.h>

#include "login/forms/FormChecks.h"

using namespace morvo;
using namespace morvo::forms;
using testing::Eq;
using testing::Optional;

namespace {

// One input and the message it must give; nullopt means that it passes. The view may point at a
// literal, which lives as long as the program.
struct Case {
    std::string text;
    std::optional<std::string_view> fault;
};

TEST(FormChecks, EachFieldGivesTheMessageOfItsFirstBrokenRule) {
    // The first text has a length fault by one: 17 letters against a limit of 16. The empty text
    // gets that same message instead of one about its first letter.
    const std::vector<Case> accounts{{"annie77", std::nullopt},
                                     {"abcdefghijklmnopq", "帳號長度需16個半形英數字內"},
                                     {"", "帳號長度需16個半形英數字內"},
                                     {"7annie", "帳號第1字需為英文"},
                                     {"annie_77", "帳號需為英數字"}};
    for (const Case& c : accounts) EXPECT_EQ(accountFault(c.text), c.fault) << c.text;

    // Ten characters pass although they take 30 bytes in UTF-8, so the limit counts characters,
    // not bytes.
    EXPECT_EQ(nicknameFault("一二三四五六七八九十"), std::nullopt);
    EXPECT_THAT(nicknameFault("一二三四五六七八九十一"), Optional(Eq("暱稱需10字以內 必填")));
    EXPECT_THAT(nicknameFault(""), Optional(Eq("暱稱需10字以內 必填")));

    // "secret1" mixes letters and digits but has 7 characters, so length is its fault; "secret-12"
    // is long enough and mixed, and fails on the hyphen alone.
    const std::vector<Case> passwords{{"secret1", "密碼需8個半形英數字以上"},
                                      {"secretab", "密碼需同時有英數字"},
                                      {"12345678", "密碼需同時有英數字"},
                                      {"secret-12", "密碼需為英數字"},
                                      {"secret12", std::nullopt}};
    // The same text goes in twice, so a differing confirmation cannot be the fault found here.
    for (const Case& c : passwords) EXPECT_EQ(passwordFault(c.text, c.text), c.fault) << c.text;
    EXPECT_THAT(passwordFault("secret12", "secret13"), Optional(Eq("確認密碼與新密碼不同")));

    EXPECT_THAT(emailFault("annie@example"), Optional(Eq("電子信箱格式不符")));
    EXPECT_EQ(emailFault("annie@example.com"), std::nullopt);
    EXPECT_THAT(birthdayFault({}), Optional(Eq("生日欄位沒有填寫")));
}

TEST(FormChecks, TypedTextsGoIntoTheCommandsEscapedAndWhole) {
    const Registration form{.account = "annie77",
                            .password = "secret12",
                            .nickname = "小\"安\\說",
                            .male = false,
                            .birthday = {1990, 1, 2},
                            .email = "a@b.co",
                            .device = "Android"};
    EXPECT_EQ(registrationText(form),
              R"(["annie77@an","secret12","小\"安\\說",null,"f","1990","1","2","a@b.co","Android"])");
    // No gender is set here and "m" comes out, while kNoBirthday is sent as 1970, 1, 1 instead of
    // being left out.
    EXPECT_EQ(trialToRegularCommand({.account = "guest9", .password = "pass\"word1", .birthday = kNoBirthday}),
              R"(trial_to_regular ["guest9@an","pass\"word1","m","","1970","1","1"])");
    EXPECT_EQ(verifyCommand("09\"12", 886), R"(verify ["09\"12","886"])");
    EXPECT_EQ(verifyCodeCommand("ABCDE"), R"(verify2 ["ABCDE"])");
}

TEST(FormChecks, SuggestionsCountOnlyWhenTheyHoldAUsableName) {
    EXPECT_THAT(suggestedAccount("morvo1@ap,morvo2@ap"), Optional(Eq("morvo1")));
    // The second body shows that an empty first entry is not skipped in favour of the usable name
    // after it.
    for (const std::string_view body : {"", ",morvo2", "<html>", "1abc@ap", "@ap"}) {
        EXPECT_EQ(suggestedAccount(body), std::nullopt) << body;
    }
}

TEST(FormChecks, PhonesCountriesAndCodes) {
    EXPECT_THAT(countryCodeOf("台灣(+886)"), Optional(Eq(886)));
    EXPECT_EQ(countryCodeOf("台灣"), std::nullopt);
    EXPECT_THAT(phoneFault(0, "0912345678"), Optional(Eq("請選擇國碼")));
    EXPECT_THAT(phoneFault(886, ""), Optional(Eq("請輸入手機號碼")));
    EXPECT_THAT(phoneFault(886, "091"), Optional(Eq("手機號碼欄位輸入錯誤")));
    EXPECT_EQ(phoneFault(886, "tel 0912-x"), std::nullopt);
    // For 886 a missing leading 0 is added and a present one is not doubled; a number for 852
    // stays as typed.
    EXPECT_EQ(phoneNumberFor(886, "912345678"), "0912345678");
    EXPECT_EQ(phoneNumberFor(886, "0912345678"), "0912345678");
    EXPECT_EQ(phoneNumberFor(852, "91234567"), "91234567");

    EXPECT_EQ(normalizedCode("abcde"), "ABCDE");
    EXPECT_THAT(codeFault(""), Optional(Eq("請輸入驗證碼")));
    EXPECT_THAT(codeFault("abcd"), Optional(Eq("驗證碼需5個大寫字母")));
    EXPECT_THAT(codeFault("abc1e"), Optional(Eq("驗證碼輸入錯誤")));
    EXPECT_EQ(codeFault("abcde"), std::nullopt);
}

TEST(FormChecks, APickerDateThatIsNoNumberChangesNothing) {
    double picked = 0;
    EXPECT_EQ(birthdayFromPicker("soon", &picked), std::nullopt);
    // This text is a valid number but far beyond what a date can hold. The check of `picked` below
    // covers both refused texts.
    EXPECT_EQ(birthdayFromPicker("1e300", &picked), std::nullopt);
    EXPECT_EQ(picked, 0);
    // Counted in seconds from 1970, this is noon UTC on 1 January 1990, so the year is the same in
    // all time zones.
    const std::optional<Birthday> day = birthdayFromPicker("631195200", &picked);
    ASSERT_TRUE(day);
    EXPECT_EQ(day->year, 1990);
    EXPECT_EQ(picked, 631195200);
}

}  // namespace
