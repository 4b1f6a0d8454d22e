/*
 * Judges the texts of a registration form and joins its three birthday fields into one date. A
 * refusal function returns the text to show, or nothing when the value passes. Nothing is kept
 * between calls, and accountRefusal alone looks into the store. Refusals are views of string
 * literals and stay valid, whereas withoutSuffix returns a view into its argument, which must
 * outlive it. The suffix has to be stripped before accountRefusal, which takes "@" for a bad
 * character.
 */
#include "desktop/server/AccountRules.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include <fmt/format.h>

namespace desktop::server {
namespace {

constexpr std::size_t kShortestAccount = 4;
constexpr std::size_t kLongestAccount = 16;
constexpr std::size_t kShortestPassword = 8;
constexpr std::size_t kLongestNickname = 10;
constexpr int kFirstYear = 1900;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isAlphanumeric(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return isLetter(c) || isDigit(c); });
}

// Counts the bytes that are not UTF-8 continuation bytes, whose top two bits are 10. "王a" is four
// bytes and gives 2.
std::size_t characterCount(std::string_view utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::optional<int> numberIn(const Json::Value& text) {
    if (!text.isString()) return std::nullopt;
    const std::string digits = text.asString();
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12a"; "07" gives 7.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string_view withoutSuffix(std::string_view account) {
    if (account.ends_with(kAccountSuffix)) account.remove_suffix(kAccountSuffix.size());
    return account;
}

std::optional<std::string_view> accountRefusal(std::string_view account, const PlayerStore& store) {
    // The length test comes first because front() on an empty view is undefined.
    if (account.size() < kShortestAccount || account.size() > kLongestAccount || !isLetter(account.front()) ||
        !isAlphanumeric(account)) {
        return "帳號須為4到16個英數字";
    }
    if (store.findAccount(account)) return "此帳號已有人使用";
    return std::nullopt;
}

std::optional<std::string_view> passwordRefusal(std::string_view password) {
    if (password.size() < kShortestPassword || !isAlphanumeric(password) ||
        std::none_of(password.begin(), password.end(), isLetter) ||
        std::none_of(password.begin(), password.end(), isDigit)) {
        return "密碼須為8個英數字以上的組合";
    }
    return std::nullopt;
}

std::optional<std::string_view> nicknameRefusal(std::string_view nickname) {
    if (nickname.empty() || characterCount(nickname) > kLongestNickname) return "暱稱須為10個中英數字以內";
    return std::nullopt;
}

std::optional<std::string_view> emailRefusal(std::string_view email) {
    const std::size_t at = email.find('@');
    const bool shaped = at != std::string_view::npos && at > 0 && email.find('@', at + 1) == std::string_view::npos &&
                        email.find('.', at + 2) != std::string_view::npos && !email.ends_with('.') &&
                        email.find_first_of(" \t\r\n") == std::string_view::npos;
    if (!shaped) return "電子信箱格式不符";
    return std::nullopt;
}

std::string birthdayOf(const Json::Value& year, const Json::Value& month, const Json::Value& day) {
    const std::optional<int> y = numberIn(year), m = numberIn(month), d = numberIn(day);
    if (!y || !m || !d || *y <= kFirstYear || *m < 1 || *m > 12 || *d < 1) return {};
    const std::chrono::year_month_day date{std::chrono::year{*y}, std::chrono::month{static_cast<unsigned>(*m)},
                                           std::chrono::day{static_cast<unsigned>(*d)}};
    // ok() refuses a day its month lacks: 2023, 2 and 29 give an empty text.
    if (!date.ok()) return {};
    return fmt::format("{:04}-{:02}-{:02}", *y, *m, *d);
}

}  // namespace desktop::server
