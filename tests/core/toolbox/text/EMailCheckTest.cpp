/*
 * Checks that a text is accepted when an e-mail address occurs anywhere in it.
 */
#include <gtest/gtest.h>

#include "core/toolbox/text/EMailCheck.h"

using morvo::CodeUtility::checkEMailIsVaild;

TEST(EMailCheck, FindsAnAddressAnywhereInTheText) {
    // The last part of the domain needs at least two Latin letters: "co" passes, while "c", "c0m"
    // and the Chinese domain do not.
    const std::pair<std::string, bool> cases[] = {
        {"player@example.com", true},
        {"My mail: a.b+c_d%e-f@mail.example.tw, thanks", true},
        {"x@y.co", true},
        {"UPPER@CASE.ORG", true},
        {"player@example", false},
        {"player@example.c", false},
        {"player@example.c0m", false},
        {"@example.com", false},
        {"player.example.com", false},
        {"玩家@例子.台灣", false},
        {"", false},
    };
    for (const auto& [text, valid] : cases) EXPECT_EQ(checkEMailIsVaild(text), valid) << text;
}
