#include <gtest/gtest.h>

#include "core/toolbox/text/SafeName.h"

using morvo::isSafePathName;

namespace {

TEST(SafeName, RefusesWhateverCouldLeaveItsFolder) {
    using namespace std::string_view_literals;
    for (const std::string_view name :
         {"101"sv, "gift_7.png"sv, "德撲幣"sv, "a.b.c"sv, "a-b"sv, "name with blanks"sv}) {
        EXPECT_TRUE(isSafePathName(name)) << name;
    }
    for (const std::string_view name : {""sv, "."sv, ".."sv, "../x"sv, "a/b"sv, "/abs"sv, R"(a\b)"sv, "x..y"sv,
                                        "a\nb"sv, "a\0b"sv, "\x1F"sv, "a\x7F"sv, "a/"sv}) {
        EXPECT_FALSE(isSafePathName(name)) << name;
    }
}

}  // namespace
