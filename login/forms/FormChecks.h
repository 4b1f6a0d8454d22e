#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"

// The rules of the account forms (registration, becoming a member, phone verification, and the profile's own
// fields), apart from any screen. A check gives the message of the first rule that the text breaks, as a key of the
// register table, or nothing when the text passes.

namespace morvo::forms {

/// A birthday as the date picker gave it; a year of 0 means that none was chosen.
struct Birthday {
    int year = 0;
    int month = 0;
    int day = 0;

    bool isChosen() const { return year != 0; }
};

/// What a member who gives no birthday is registered with.
inline constexpr Birthday kNoBirthday{1970, 1, 1};

/// The suffix that this platform's accounts carry on the wire.
inline constexpr std::string_view kAccountSuffix = "@an";

std::optional<std::string_view> accountFault(std::string_view account);
std::optional<std::string_view> nicknameFault(std::string_view nickname);
/// The password's own rules first, then whether the confirmation matches it.
std::optional<std::string_view> passwordFault(std::string_view password, std::string_view confirm);
std::optional<std::string_view> emailFault(const std::string& email);
std::optional<std::string_view> birthdayFault(const Birthday& birthday);

/// The date picker's answer, seconds since 1970 as decimal text, as a day of the local calendar; nothing for a text
/// that is no number or a time that the calendar cannot hold.
std::optional<Birthday> birthdayFromPicker(std::string_view seconds, double* pickedSeconds = nullptr);

/// The first name that the account-name service offers ("name@ap,other@ap"), without its "@ap"; nothing when the
/// answer holds no name that could be an account.
std::optional<std::string> suggestedAccount(std::string_view body);

/// A country as the host's picker names it, "台灣(+886)", gives its dialling code; nothing for another shape.
std::optional<int> countryCodeOf(std::string_view picked);

/// For a country code of 0, an empty box or a text without four digits in a row.
std::optional<std::string_view> phoneFault(int countryCode, std::string_view phone);
/// Taiwan's numbers are dialled with their leading 0, which players often leave out.
std::string phoneNumberFor(int countryCode, std::string_view phone);

/// The code as it is sent: every ASCII letter a capital.
std::string normalizedCode(std::string_view code);
/// Checks the code as typed: empty, then (once in capitals) not five bytes, then not five letters A to Z.
std::optional<std::string_view> codeFault(std::string_view code);

/// The account fields of a registration, as typed.
struct Registration {
    std::string account;
    std::string password;
    std::string nickname;
    bool male = true;
    Birthday birthday;
    std::string email;
    std::string device;
};

/// The registration as the host's login layer takes it: a compact JSON array of ten elements.
std::string registrationText(const Registration& form);

/// "trial_to_regular [...]": the same fields less the nickname and the device.
std::string trialToRegularCommand(const Registration& form);

/// "verify [phone, country]" and "verify2 [code]".
std::string verifyCommand(std::string_view phone, int countryCode);
std::string verifyCodeCommand(std::string_view code);

}  // namespace morvo::forms
