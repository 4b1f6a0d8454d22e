#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine {

/// Values that outlive the process, under any key. Every change is written at once, to "settings.xml" in the writable
/// folder. A number reads as any kind of number; a text only as a text. A value of another kind reads as the fallback.
class Settings {
public:
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getText(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setDouble(std::string_view key, double value);
    void setText(std::string_view key, std::string_view value);

    using Value = std::variant<bool, int, double, std::string>;

private:
    const Value* find(std::string_view key) const;
    template <class T>
    T getNumber(std::string_view key, T fallback) const;
    void set(std::string_view key, Value value);
    void load() const;
    void save() const;

    mutable std::optional<std::map<std::string, Value, std::less<>>> values_;
};

Settings& settings();

/// Declares a stored setting by its key, type and default: `inline const Setting<bool> Music{"Music", true};`
template <class T>
struct Setting {
    std::string key;
    T fallback{};

    T get() const {
        if constexpr (std::is_same_v<T, bool>) return settings().getBool(key, fallback);
        if constexpr (std::is_same_v<T, int>) return settings().getInt(key, fallback);
        if constexpr (std::is_same_v<T, double>) return settings().getDouble(key, fallback);
        if constexpr (std::is_same_v<T, std::string>) return settings().getText(key, fallback);
    }

    void set(const T& value) const {
        if constexpr (std::is_same_v<T, bool>) settings().setBool(key, value);
        if constexpr (std::is_same_v<T, int>) settings().setInt(key, value);
        if constexpr (std::is_same_v<T, double>) settings().setDouble(key, value);
        if constexpr (std::is_same_v<T, std::string>) settings().setText(key, value);
    }
};

}  // namespace engine
