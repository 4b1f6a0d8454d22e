/*
 * Turns the game's calls on its host into JSON lines, one object each. A report method takes a
 * line already stamped with the time, adds its keys and hands it to print, which closes and writes
 * it. Texts pass through redact on the way, which masks the secrets gathered so far, so a secret
 * has to be known before a text that holds it is reported. Command lines and sounds are also kept
 * in order for later lookup.
 */
#include "desktop/script/ScriptReport.h"

#include <cmath>

namespace desktop::script {
namespace {

constexpr std::string_view kMask = "***";
constexpr double kTimeResolution = 1000;

}  // namespace

// Rounds to the nearest thousandth: one frame of 1/60 s, 0.01666..., gives 0.017, and two give
// 0.033.
double printedTime(double seconds) {
    return std::round(seconds * kTimeResolution) / kTimeResolution;
}

ScriptReport::ScriptReport(std::FILE* out, std::function<double()> clock) : out_(out), clock_(std::move(clock)) {}

// Leaves the outer object open for the caller's keys, so each line begun here has to end in print.
JsonWriter ScriptReport::line() const {
    JsonWriter line;
    line.beginObject().key("t").value(printedTime(clock_()));
    return line;
}

// Closes only the outer object; whatever the caller opened inside it must be closed by then.
void ScriptReport::print(JsonWriter& line) {
    line.endObject();
    if (!out_) return;
    std::fputs(line.text().c_str(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
}

std::string ScriptReport::redact(std::string_view text) const {
    std::string result(text);
    for (const std::string& secret : secrets_) {
        // The search goes on behind the mask just put in. A secret of "*" would otherwise be found
        // again inside "***" and the loop would not end.
        for (std::size_t at = result.find(secret); at != std::string::npos;
             at = result.find(secret, at + kMask.size())) {
            result.replace(at, secret.size(), kMask);
        }
    }
    return result;
}

void ScriptReport::printText(std::string_view name, std::string_view text) {
    JsonWriter out = line();
    out.key(name).value(redact(text));
    print(out);
}

void ScriptReport::alert(std::string_view message, std::string_view title) {
    JsonWriter out = line();
    out.key("alert").value(redact(message)).key("title").value(redact(title));
    print(out);
}

void ScriptReport::sound(std::string_view path) {
    sounds_.emplace_back(path);
    printText("sound", path);
}

void ScriptReport::event(std::string_view name, const engine::EventParameters& parameters) {
    JsonWriter out = line();
    out.key("event").value(redact(name)).key("params").beginObject();
    for (const auto& [key, value] : parameters) out.key(key).value(redact(value));
    out.endObject();
    print(out);
}

void ScriptReport::missing(std::string_view name) {
    printText("missing", name);
}

void ScriptReport::secret(std::string_view text) {
    if (!text.empty() && std::ranges::find(secrets_, text) == secrets_.end()) secrets_.emplace_back(text);
}

void ScriptReport::sent(std::string_view line) {
    // Kept masked, so a later search of the sent lines has to spell a secret as "***".
    sent_.push_back(redact(line));
    JsonWriter out = this->line();
    out.key("sent").value(sent_.back());
    print(out);
}

void ScriptReport::hostCall(std::string_view method, std::span<const host::HostArgument> arguments) {
    // Comes before the line is written, so that a secret is also masked in a plain argument of the
    // same call.
    rememberSecrets(arguments);
    JsonWriter out = line();
    out.key("host").value(method).key("args").beginArray();
    for (const host::HostArgument& argument : arguments) writeArgument(out, argument);
    out.endArray();
    print(out);
}

void ScriptReport::rememberSecrets(std::span<const host::HostArgument> arguments) {
    for (const host::HostArgument& argument : arguments) {
        const auto* text = std::get_if<std::string>(&argument.value);
        if (argument.secret && text && !text->empty() && std::ranges::find(secrets_, *text) == secrets_.end()) {
            secrets_.push_back(*text);
        }
    }
}

void ScriptReport::writeArgument(JsonWriter& out, const host::HostArgument& argument) const {
    // Masks the value whatever its type; rememberSecrets keeps only single texts, so a secret
    // number is hidden here alone.
    if (argument.secret) {
        out.value(kMask);
        return;
    }
    std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                out.null();
            } else if constexpr (std::is_same_v<T, std::string>) {
                out.value(redact(value));
            } else if constexpr (std::is_same_v<T, host::HostArgument::Texts>) {
                out.beginArray();
                // An absent text becomes null rather than being left out, so the others keep their
                // positions.
                for (const std::optional<std::string>& text : value) text ? out.value(redact(*text)) : out.null();
                out.endArray();
            } else if constexpr (std::is_same_v<T, host::HostArgument::Numbers>) {
                out.beginArray();
                for (const double number : value) out.value(number);
                out.endArray();
            } else {
                out.value(value);
            }
        },
        argument.value);
}

}  // namespace desktop::script
