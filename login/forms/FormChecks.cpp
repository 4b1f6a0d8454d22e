/*
 * Checks what a player enters on the account pages and turns it into the texts that are sent,
 * keeping no state. Each Fault function returns the message key of the first broken rule, or
 * nothing when the value passes, so the order of its tests decides which message appears. The
 * parsing functions return nothing for input they cannot use. The functions that build the sent
 * texts write JSON arrays in which a field is known by its place, and they check nothing
 * themselves, so the checks must have run before.
 */
#include "login/forms/FormChecks.h"

#include <charconv>
#include <ctime>

#include "core/toolbox/text/CommandLine.h"
#include "core/toolbox/text/EMailCheck.h"
#include "core/toolbox/text/TextTools.h"

namespace morvo::forms {
namespace {

constexpr std::size_t kLongestAccount = 16;
constexpr std::size_t kLongestNickname = 10;
constexpr std::size_t kShortestPassword = 8;
constexpr std::size_t kPhoneDigitsInARow = 4;
constexpr std::size_t kCodeLength = 5;
constexpr int kTaiwan = 886;
constexpr std::string_view kSuggestionSuffix = "@ap";

// The plain ranges do not depend on the locale, and the bytes of a Chinese character in UTF-8 fall
// outside them.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isLetterOrDigit(char c) {
    return isLetter(c) || isDigit(c);
}

// An empty text passes this test, so callers rule it out first where it matters.
bool allOf(std::string_view text, bool (*rule)(char)) {
    return std::all_of(text.begin(), text.end(), rule);
}

bool anyOf(std::string_view text, bool (*rule)(char)) {
    return std::any_of(text.begin(), text.end(), rule);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // For " ab " the first kept place is 1 and the last is 2, so the length is 2 - 1 + 1 = 2. The
    // result points into the argument and must not outlive it.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// The fields that registration and conversion share, in the order that both send them.
void appendAccountFields(Json::Value& array, const Registration& form) {
    array.append(form.account + std::string(kAccountSuffix));
    array.append(form.password);
}

void appendBirthday(Json::Value& array, const Birthday& birthday) {
    array.append(std::to_string(birthday.year));
    array.append(std::to_string(birthday.month));
    array.append(std::to_string(birthday.day));
}

std::string sexOf(const Registration& form) {
    return form.male ? "m" : "f";
}

}  // namespace

std::optional<std::string_view> accountFault(std::string_view account) {
    // The empty test also protects front() below. The length is in bytes, so six Chinese
    // characters, 18 bytes in UTF-8, get the length message and not the one about letters.
    if (account.empty() || account.size() > kLongestAccount) return "帳號長度需16個半形英數字內";
    if (!isLetter(account.front())) return "帳號第1字需為英文";
    if (!allOf(account, isLetterOrDigit)) return "帳號需為英數字";
    return std::nullopt;
}

std::optional<std::string_view> nicknameFault(std::string_view nickname) {
    // Characters are counted here, not bytes: ten Chinese characters take 30 bytes and still pass.
    if (nickname.empty() || CodeUtility::getUTF8StringLength(nickname) > kLongestNickname) return "暱稱需10字以內 必填";
    return std::nullopt;
}

std::optional<std::string_view> passwordFault(std::string_view password, std::string_view confirm) {
    if (password.size() < kShortestPassword) return "密碼需8個半形英數字以上";
    if (!allOf(password, isLetterOrDigit)) return "密碼需為英數字";
    // "abcdefgh" and "12345678" both fail here, while "abcd1234" goes on to the comparison with
    // the second entry.
    if (!anyOf(password, isLetter) || !anyOf(password, isDigit)) return "密碼需同時有英數字";
    if (confirm != password) return "確認密碼與新密碼不同";
    return std::nullopt;
}

std::optional<std::string_view> emailFault(const std::string& email) {
    if (!CodeUtility::checkEMailIsVaild(email)) return "電子信箱格式不符";
    return std::nullopt;
}

std::optional<std::string_view> birthdayFault(const Birthday& birthday) {
    if (!birthday.isChosen()) return "生日欄位沒有填寫";
    return std::nullopt;
}

std::optional<Birthday> birthdayFromPicker(std::string_view seconds, double* pickedSeconds) {
    double value = 0;
    const char* end = seconds.data() + seconds.size();
    const auto [stop, error] = std::from_chars(seconds.data(), end, value);
    // The whole text must be a number: "86400.5" is read, "86400x" is refused.
    if (seconds.empty() || error != std::errc{} || stop != end) return std::nullopt;
    // Far beyond any birthday, and beyond what a time_t of every platform holds.
    constexpr double kLatest = 1e11;
    // Written as a negated range so that "nan", which from_chars accepts, is refused too. Casting
    // a double that time_t cannot hold would be undefined.
    if (!(value > -kLatest && value < kLatest)) return std::nullopt;
    const auto whole = static_cast<std::time_t>(value);
    std::tm day{};
    if (!localtime_r(&whole, &day)) return std::nullopt;
    // Written only after every test has passed, so a refused text leaves the caller's value alone.
    // A null pointer is allowed.
    if (pickedSeconds) *pickedSeconds = value;
    // std::tm counts years from 1900 and months from 0, so 90 and 0 become January 1990.
    return Birthday{day.tm_year + 1900, day.tm_mon + 1, day.tm_mday};
}

std::optional<std::string> suggestedAccount(std::string_view body) {
    const std::vector<std::string> names = CodeUtility::splitString(body, ',');
    if (names.empty()) return std::nullopt;
    // Only the first name of the list is used: " bob12@ap,amy" gives "bob12". It must then pass
    // the same rules as a typed account, which also drops an empty name.
    std::string name(trimmed(names.front()));
    CodeUtility::replaceString(name, kSuggestionSuffix, "");
    if (accountFault(name)) return std::nullopt;
    return name;
}

std::optional<int> countryCodeOf(std::string_view picked) {
    std::string copy(picked);
    // "Taiwan(+886)" becomes "Taiwan#886", whose second part gives 886. Without "(+" there is no
    // second part and no answer.
    CodeUtility::replaceString(copy, "(+", "#");
    CodeUtility::replaceString(copy, ")", "");
    const std::vector<std::string> parts = CodeUtility::splitString(copy, '#');
    if (parts.size() < 2) return std::nullopt;
    int code = 0;
    const std::string& digits = parts[1];
    // Read as its leading digits, as a country code is; none is no country.
    std::from_chars(digits.data(), digits.data() + digits.size(), code);
    return code;
}

std::optional<std::string_view> phoneFault(int countryCode, std::string_view phone) {
    if (countryCode == 0) return "請選擇國碼";
    if (phone.empty()) return "請輸入手機號碼";
    std::size_t run = 0;
    std::size_t longest = 0;
    for (const char c : phone) {
        // Any other character ends the run, and the longest run counts: "09-1234" has 4 and
        // passes, "091-234" has 3 and fails.
        run = isDigit(c) ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    if (longest < kPhoneDigitsInARow) return "手機號碼欄位輸入錯誤";
    return std::nullopt;
}

std::string phoneNumberFor(int countryCode, std::string_view phone) {
    // For Taiwan "912345678" becomes "0912345678"; a number that already starts with 0 is kept, as
    // are those of other countries.
    if (countryCode == kTaiwan && !phone.starts_with('0')) return "0" + std::string(phone);
    return std::string(phone);
}

std::string normalizedCode(std::string_view code) {
    std::string capitals(code);
    for (char& c : capitals) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return capitals;
}

std::optional<std::string_view> codeFault(std::string_view code) {
    if (code.empty()) return "請輸入驗證碼";
    // Testing the capitals lets small letters through. "ab1de" has the right length and fails only
    // at the letter test.
    const std::string capitals = normalizedCode(code);
    if (capitals.size() != kCodeLength) return "驗證碼需5個大寫字母";
    if (!allOf(capitals, [](char c) { return c >= 'A' && c <= 'Z'; })) return "驗證碼輸入錯誤";
    return std::nullopt;
}

std::string registrationText(const Registration& form) {
    Json::Value array(Json::arrayValue);
    appendAccountFields(array, form);
    array.append(form.nickname);
    // The null holds the fourth place, so that the sex and all after it keep theirs.
    array.append(Json::Value(Json::nullValue));
    array.append(sexOf(form));
    appendBirthday(array, form.birthday);
    array.append(form.email);
    array.append(form.device);
    return CodeUtility::jsonText(array);
}

std::string trialToRegularCommand(const Registration& form) {
    Json::Value array(Json::arrayValue);
    appendAccountFields(array, form);
    array.append(sexOf(form));
    // Here the e-mail comes before the birthday, the reverse of registrationText, so the two
    // layouts cannot be merged.
    array.append(form.email);
    appendBirthday(array, form.birthday);
    return CodeUtility::commandLine("trial_to_regular", array);
}

std::string verifyCommand(std::string_view phone, int countryCode) {
    Json::Value array(Json::arrayValue);
    // The phone goes as text, which keeps its leading zero.
    array.append(std::string(phone));
    array.append(std::to_string(countryCode));
    return CodeUtility::commandLine("verify", array);
}

std::string verifyCodeCommand(std::string_view code) {
    Json::Value array(Json::arrayValue);
    // The code is sent as given, so the caller puts it into capitals first.
    array.append(std::string(code));
    return CodeUtility::commandLine("verify2", array);
}

}  // namespace morvo::forms
