/*
 * Appends JSON to one string as the calls come in, without building a tree. Keys, values and
 * opening brackets first pass through one step that decides on the comma, using a stack with one
 * flag for each open bracket and a flag for a key that awaits its value. The caller must pair the
 * brackets and put a key before each value of an object.
 */
#include "desktop/script/JsonWriter.h"

#include <cmath>

#include <fmt/format.h>

namespace desktop::script {

void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void JsonWriter::beforeValue() {
    // A value right after its key takes no comma, and the flag is cleared for the next member.
    if (std::exchange(afterKey_, false)) return;
    if (empty_.empty()) return;
    if (!empty_.back()) text_ += ',';
    empty_.back() = false;
}

void JsonWriter::open(char bracket) {
    beforeValue();
    text_ += bracket;
    empty_.push_back(true);
}

// No comma step here, as open already counted this object or array as a member of its parent.
void JsonWriter::close(char bracket) {
    text_ += bracket;
    if (!empty_.empty()) empty_.pop_back();
}

JsonWriter& JsonWriter::beginObject() {
    open('{');
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    close('}');
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    open('[');
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    close(']');
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    beforeValue();
    appendQuoted(text_, name);
    text_ += ':';
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    beforeValue();
    appendQuoted(text_, text);
    return *this;
}

JsonWriter& JsonWriter::value(std::int64_t number) {
    beforeValue();
    text_ += fmt::format("{}", number);
    return *this;
}

JsonWriter& JsonWriter::value(double number) {
    // Returns before beforeValue, which null calls itself; running it twice would put a comma
    // between key and value.
    if (!std::isfinite(number)) return null();
    beforeValue();
    text_ += fmt::format("{}", number);
    return *this;
}

JsonWriter& JsonWriter::value(bool truth) {
    beforeValue();
    text_ += truth ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    text_ += "null";
    return *this;
}

}  // namespace desktop::script
