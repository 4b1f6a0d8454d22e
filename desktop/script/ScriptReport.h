#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "desktop/host/HostReport.h"
#include "desktop/script/JsonWriter.h"

namespace desktop::script {

/// Prints what the game does through its host as JSON lines stamped with the virtual time, and keeps the command lines
/// that went out; with no file it only keeps them. Secrets that the game handed to the host are shown as "***" wherever
/// they reappear.
class ScriptReport final : public host::HostReport {
public:
    ScriptReport(std::FILE* out, std::function<double()> clock);

    void alert(std::string_view message, std::string_view title) override;
    void sound(std::string_view path) override;
    void event(std::string_view name, const engine::EventParameters& parameters) override;
    void missing(std::string_view name) override;
    void secret(std::string_view text) override;
    void sent(std::string_view line) override;
    void hostCall(std::string_view method, std::span<const host::HostArgument> arguments) override;

    /// Starts a line with its time; `print` ends and writes it.
    JsonWriter line() const;
    void print(JsonWriter& line);

    /// The command lines that went out, as printed.
    const std::vector<std::string>& sentLines() const { return sent_; }
    /// The sounds that started, in order.
    const std::vector<std::string>& sounds() const { return sounds_; }

    std::string redact(std::string_view text) const;

private:
    void printText(std::string_view name, std::string_view text);
    /// Keeps the secret texts among the arguments, so that they are masked wherever they show again.
    void rememberSecrets(std::span<const host::HostArgument> arguments);
    void writeArgument(JsonWriter& out, const host::HostArgument& argument) const;

    std::FILE* out_;
    std::function<double()> clock_;
    std::vector<std::string> secrets_;
    std::vector<std::string> sent_;
    std::vector<std::string> sounds_;
};

/// Seconds of virtual time as printed: to the millisecond.
double printedTime(double seconds);

}  // namespace desktop::script
