#pragma once

#include <span>
#include <string_view>

#include "desktop/host/GameCore.h"
#include "engine/platform/Platform.h"

namespace desktop::host {

/// What a watching script learns of the game's dealings with its host. A window reports nothing.
class HostReport {
public:
    virtual void alert(std::string_view message, std::string_view title) = 0;
    virtual void sound(std::string_view path) = 0;
    virtual void event(std::string_view name, const engine::EventParameters& parameters) = 0;
    virtual void missing(std::string_view name) = 0;
    /// A text that must never show, such as a password inside a command line; reported before the line.
    virtual void secret(std::string_view text) = 0;
    virtual void sent(std::string_view line) = 0;
    virtual void hostCall(std::string_view method, std::span<const HostArgument> arguments) = 0;
    virtual ~HostReport() = default;
};

}  // namespace desktop::host
