#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace desktop::script {

/// Builds one line of JSON, commas and escapes included: `writer.beginObject().key("t").value(9.5).endObject()`.
class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(std::int64_t number);
    JsonWriter& value(int number) { return value(std::int64_t{number}); }
    /// Written as briefly as it reads back; a number that is not finite is written as null.
    JsonWriter& value(double number);
    JsonWriter& value(bool truth);
    JsonWriter& null();

    const std::string& text() const { return text_; }

private:
    void beforeValue();
    void open(char bracket);
    void close(char bracket);

    std::string text_;
    /// For each open object or array, whether it has no member yet.
    std::vector<bool> empty_;
    bool afterKey_ = false;
};

/// The text in double quotes, with what JSON requires escaped.
void appendQuoted(std::string& out, std::string_view text);

}  // namespace desktop::script
