#pragma once

#include <concepts>
#include <functional>

namespace engine {

/// A handler that may leave out the argument it has no use for: `[this] { ... }` serves as well as
/// `[this](float dt) { ... }`.
template <class Argument>
class Callback {
public:
    Callback() = default;

    template <std::invocable<Argument> F>
    requires(!std::same_as<F, Callback>) Callback(F handler) : function_(std::move(handler)) {}

    template <std::invocable F>
    requires(!std::invocable<F, Argument>) Callback(F handler)
        : function_([handler = std::move(handler)](Argument) mutable { handler(); }) {}

    explicit operator bool() const { return static_cast<bool>(function_); }

    /// Does nothing when there is no handler.
    void operator()(Argument argument) const {
        if (function_) function_(argument);
    }

private:
    std::function<void(Argument)> function_;
};

}  // namespace engine
