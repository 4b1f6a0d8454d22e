#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Values that outlive the process, under any key. Every change is written at once.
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
