#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"

// Plain values as objects, for the payloads of notifications.

namespace engine {

struct Text : Object {
    explicit Text(std::string_view text) : value(text) {}
    static Ref<Text> create(std::string_view text) { return make<Text>(text); }

    std::string value;
};

struct Number : Object {
    explicit Number(std::int64_t number) : value(number) {}
    static Ref<Number> create(std::int64_t number) { return make<Number>(number); }

    std::int64_t value;
};

struct Array : Object {
    static Ref<Array> create() { return make<Array>(); }

    /// Null when there is no such item or it is not a `T`.
    template <class T>
    T* at(std::size_t index) const {
        return index < items.size() ? dynamic_cast<T*>(items[index].get()) : nullptr;
    }

    /// Empty when there is no such item or it is not a text.
    std::string textAt(std::size_t index) const {
        const Text* text = at<Text>(index);
        return text ? text->value : std::string();
    }

    std::vector<Ref<Object>> items;
};

struct Dictionary : Object {
    static Ref<Dictionary> create() { return make<Dictionary>(); }

    /// Null when there is no such item or it is not a `T`.
    template <class T>
    T* at(std::string_view key) const {
        const auto found = items.find(key);
        return found != items.end() ? dynamic_cast<T*>(found->second.get()) : nullptr;
    }

    /// Empty when there is no such item or it is not a text.
    std::string textAt(std::string_view key) const {
        const Text* text = at<Text>(key);
        return text ? text->value : std::string();
    }

    std::map<std::string, Ref<Object>, std::less<>> items;
};

}  // namespace engine
