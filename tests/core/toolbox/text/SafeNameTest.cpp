/*
 * Checks which names may serve as a single path element and which addresses may be downloaded.
 * Both functions only inspect the text; the lists pair accepted forms with close neighbours that
 * are refused.
 */
#include <gtest/gtest.h>

#include "core/toolbox/text/SafeName.h"

using morvo::isSafeDownloadAddress;
using morvo::isSafePathName;

namespace {

TEST(SafeName, RefusesWhateverCouldLeaveItsFolder) {
    using namespace std::string_view_literals;
    for (const std::string_view name :
         {"101"sv, "gift_7.png"sv, "德撲幣"sv, "a.b.c"sv, "a-b"sv, "name with blanks"sv}) {
        EXPECT_TRUE(isSafePathName(name)) << name;
    }
    // Two dots in a row are refused even inside a name, as are both kinds of slash and control
    // characters. The sv suffix keeps the zero byte inside "a\0b"; a plain C string would end
    // there and test just "a".
    for (const std::string_view name : {""sv, "."sv, ".."sv, "../x"sv, "a/b"sv, "/abs"sv, R"(a\b)"sv, "x..y"sv,
                                        "a\nb"sv, "a\0b"sv, "\x1F"sv, "a\x7F"sv, "a/"sv}) {
        EXPECT_FALSE(isSafePathName(name)) << name;
    }
}

TEST(SafeName, DownloadsOnlyPlainWebAddressesWithoutDotSteps) {
    using namespace std::string_view_literals;
    // The scheme may be in capitals. Dots matter only when they make up a whole path step, so
    // "..c" and "x." pass, and nothing after "?" or "#" is searched for dot steps.
    for (const std::string_view address :
         {"http://cdn.example/a/b.png"sv, "HTTPS://cdn.example/pic/7.png"sv, "http://cdn.example"sv,
          "http://cdn.example/"sv, "http://cdn.example/a//b"sv, "http://cdn.example/a.b/..c/x."sv,
          "http://cdn.example/a?next=../x"sv, "http://cdn.example/a#/../x"sv}) {
        EXPECT_TRUE(isSafeDownloadAddress(address)) << address;
    }
    // An escaped dot, %2e in either case, counts as a dot. An address without a host, or with ".."
    // in its place, is refused too.
    for (const std::string_view address :
         {""sv, "ftp://cdn.example/a"sv, "file:///etc/passwd"sv, "http://"sv, "http:///a"sv,
          "http://cdn.example/../x"sv, "http://cdn.example/a/.."sv, "http://cdn.example/./a"sv,
          "http://cdn.example/%2e%2E/x"sv, "http://cdn.example/a/%2e"sv, "http://cdn.example/a b"sv,
          R"(http://cdn.example\a)"sv, "http://cdn.example/a\nb"sv, "http://../x"sv}) {
        EXPECT_FALSE(isSafeDownloadAddress(address)) << address;
    }
}

}  // namespace
