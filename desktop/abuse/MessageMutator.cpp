/*
 * Turns a real server message into a broken one: `mutate` copies the message and hands its value
 * to the helper for the chosen kind of damage. Only `retype` reads the value as JSON and writes it
 * back; the other helpers splice raw text, so they also work on values that are no JSON. Random
 * choices all go through `below` and its one generator, so a result depends on the seed and on
 * each draw made before it: one more draw anywhere shifts everything that follows.
 */
#include "desktop/abuse/MessageMutator.h"

#include <array>
#include <cctype>
#include <memory>
#include <optional>
#include <vector>

#include <json/json.h>

namespace desktop::abuse {
namespace {

// Kept as text because they are spliced into the message unparsed: some fit no 64-bit integer, and
// `NaN` is not a JSON number at all.
constexpr std::array<std::string_view, 10> kHugeNumbers{"2147483648",
                                                        "4294967296",
                                                        "9223372036854775807",
                                                        "9223372036854775808",
                                                        "18446744073709551616",
                                                        "1e308",
                                                        "1e999",
                                                        "1.7976931348623157e308",
                                                        "99999999999999999999999999999999",
                                                        "NaN"};
constexpr std::array<std::string_view, 8> kNegativeNumbers{
    "-1", "-0", "-2147483648", "-2147483649", "-9223372036854775808", "-9223372036854775809", "-1e308", "-99999"};
/// Lone, cut, overlong and surrogate sequences, and a zero byte.
constexpr std::array<std::string_view, 8> kBadUtf8{
    "\xff", "\x80", "\xc3", "\xe4\xb8", "\xc0\xaf", "\xed\xa0\x80", "\xf8\x88\x80\x80\x80", std::string_view("\0", 1)};
constexpr std::array<int, 4> kDepths{64, 1000, 10000, 100000};
/// Keys that no message has: below, between and far above the wire's numbers.
constexpr std::array<int, 5> kStrangeKeys{0, -1, 1000, 65535, 2147483647};
/// Grown values stop at this size, but for one in a hundred, which may be sixteen times as large.
constexpr std::size_t kGrownSize = std::size_t{64} * 1024;

// Empty when the value does not parse, which `retype` takes as the sign to replace it whole.
std::optional<Json::Value> parsed(std::string_view value) {
    Json::CharReaderBuilder builder;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    if (!reader->parse(value.data(), value.data() + value.size(), &root, nullptr)) return std::nullopt;
    return root;
}

std::string written(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

// Lists the value itself first, then everything below it, depth first: `{"a":[1,2]}` gives four
// nodes, the object, the array and the two numbers. The pointers lead into the caller's tree, so
// they hold only until a node that contains others is replaced.
void collectNodes(Json::Value& value, std::vector<Json::Value*>& nodes) {
    nodes.push_back(&value);
    if (!value.isArray() && !value.isObject()) return;
    for (Json::Value& child : value) collectNodes(child, nodes);
}

/// Where the number texts of a value start and end.
std::vector<std::pair<std::size_t, std::size_t>> numberSpans(std::string_view value) {
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (std::size_t at = 0; at < value.size();) {
        // The cast matters: `isdigit` is undefined for a negative `char`, which the bytes of UTF-8
        // text can be.
        if (!std::isdigit(static_cast<unsigned char>(value[at]))) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < value.size() && (std::isdigit(static_cast<unsigned char>(value[end])) || value[end] == '.')) ++end;
        // A minus sign right before the digits belongs to the number: "-12.5,3" gives the spans
        // [0, 5) and [6, 7). Digits inside quoted texts count too, since nothing here knows about
        // JSON.
        spans.emplace_back(at > 0 && value[at - 1] == '-' ? at - 1 : at, end);
        at = end;
    }
    return spans;
}

}  // namespace

std::string_view mutationName(Mutation mutation) {
    // The names stand in the order of the enum. The array takes its size from `Count`, so a new
    // kind without a name here would compile and get an empty one.
    static constexpr std::array<std::string_view, static_cast<std::size_t>(Mutation::Count)> names{
        "cut", "grow", "wrong type", "huge number", "negative number", "bad UTF-8", "deep JSON", "empty", "wrong key"};
    return names[static_cast<std::size_t>(mutation)];
}

std::size_t MessageMutator::below(std::size_t bound) {
    // The distribution includes both of its ends, hence `bound - 1`; for a bound of 0 that would
    // wrap round to the largest `size_t`.
    return bound == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
}

Mutation MessageMutator::pick() {
    // `Count` is the bound and so is never drawn itself.
    return static_cast<Mutation>(below(static_cast<std::size_t>(Mutation::Count)));
}

server::Message MessageMutator::mutate(const server::Message& message, Mutation how,
                                       std::span<const server::SocketKey> keys) {
    server::Message spoilt = message;
    switch (how) {
    case Mutation::Cut: spoilt.value = cut(message.value); break;
    case Mutation::Grow: spoilt.value = grow(message.value); break;
    case Mutation::WrongType: spoilt.value = retype(message.value); break;
    case Mutation::HugeNumber: spoilt.value = renumber(message.value, kHugeNumbers); break;
    case Mutation::NegativeNumber: spoilt.value = renumber(message.value, kNegativeNumbers); break;
    case Mutation::BadUtf8: spoilt.value = spoilText(message.value); break;
    case Mutation::DeepJson: spoilt.value = deepen(message.value); break;
    case Mutation::Empty: spoilt.value.clear(); break;
    case Mutation::WrongKey:
        // One time in four the key is a strange one. An empty `keys` leads there as well, because
        // `below(0)` is 0 and there would be no element 0 to read.
        spoilt.key = below(4) == 0 || keys.empty()
                         ? static_cast<server::SocketKey>(kStrangeKeys[below(kStrangeKeys.size())])
                         : keys[below(keys.size())];
        break;
    case Mutation::Count: break;
    }
    return spoilt;
}

std::string MessageMutator::cut(std::string_view value) {
    if (value.empty()) return {};
    // Always a position inside the value, so either way of cutting removes at least one byte.
    const std::size_t from = below(value.size());
    // Half the time the end goes; otherwise a piece from the middle.
    if (below(2) == 0) return std::string(value.substr(0, from));
    // Between 1 and all the bytes from `from` on. With "hello", `from` 2 and length 2, "he" and
    // "o" are left and joined to "heo".
    const std::size_t length = 1 + below(value.size() - from);
    return std::string(value.substr(0, from)).append(value.substr(from + length));
}

std::string MessageMutator::grow(std::string_view value) {
    // Usually 1 byte to 64 KiB; one time in a hundred 1 MiB.
    const std::size_t limit = below(100) == 0 ? 16 * kGrownSize : 1 + below(kGrownSize);
    // The piece to repeat is the value's own tail from a random place, so the growth looks like
    // the message: "abcd" cut at 2 becomes "abcdcdcd" and so on. The last copy is added whole, so
    // the result may pass the limit by less than one piece.
    std::string piece(value.empty() ? std::string_view("x") : value.substr(below(value.size())));
    if (piece.empty()) piece = "0";
    // For an empty value the subtraction wraps round to a huge length, which `substr` clamps, so
    // the text starts empty and fills with "x".
    std::string grown(value.substr(0, value.size() - piece.size()));
    while (grown.size() < limit) grown += piece;
    return grown;
}

std::string MessageMutator::retype(std::string_view value) {
    std::optional<Json::Value> root = parsed(value);
    // A value that is no JSON has no node to change, so a small JSON text takes its place.
    if (!root) return below(2) == 0 ? std::string("{\"a\":[1,null]}") : std::string("[[]]");
    std::vector<Json::Value*> nodes;
    collectNodes(*root, nodes);
    // A reference into the tree, so that assigning to it changes `root` in place. The root is
    // among the nodes, and then the whole message is replaced.
    Json::Value& node = *nodes[below(nodes.size())];
    static const std::array<Json::Value, 7> others{Json::Value(Json::nullValue),
                                                   Json::Value(true),
                                                   Json::Value(7),
                                                   Json::Value(-2.5),
                                                   Json::Value("text"),
                                                   Json::Value(Json::arrayValue),
                                                   Json::Value(Json::objectValue)};
    Json::Value other = others[below(others.size())];
    // A value of the same type is no mutation: take the next one.
    if (other.type() == node.type()) other = others[(&other - others.data() + 1) % others.size()];
    if (other.type() == node.type()) other = Json::Value("text");
    node = other;
    return written(*root);
}

std::string MessageMutator::renumber(std::string_view value, std::span<const std::string_view> numbers) {
    const std::string_view number = numbers[below(numbers.size())];
    const auto spans = numberSpans(value);
    // Without any digits the number becomes the whole value.
    if (spans.empty()) return std::string(number);
    const auto [from, to] = spans[below(spans.size())];
    // The old sign goes with the old number: in "[5,-12]" the second span replaced by "-1" gives
    // "[5,-1]", not "[5,--1]".
    return std::string(value.substr(0, from)).append(number).append(value.substr(to));
}

std::string MessageMutator::spoilText(std::string_view value) {
    // Inside a text where there is one, so that the JSON around it still reads.
    const std::size_t quote = value.find('"', below(value.size() + 1));
    // One past a quote is at most the value's size, which `substr` accepts. Where no quote follows
    // the random start, the bytes go in at any position, both ends included.
    const std::size_t at = quote == std::string_view::npos ? below(value.size() + 1) : quote + 1;
    return std::string(value.substr(0, at)).append(kBadUtf8[below(kBadUtf8.size())]).append(value.substr(at));
}

std::string MessageMutator::deepen(std::string_view value) {
    // Built by a loop, so even the greatest depth costs no stack here; only whoever parses the
    // text has to nest that deep.
    const int depth = kDepths[below(kDepths.size())];
    const bool arrays = below(2) == 0;
    const std::string_view open = arrays ? "[" : "{\"a\":";
    std::string deep;
    for (int level = 0; level < depth; ++level) deep += open;
    // The message itself sits at the innermost level, and "0" stands in for an empty one so that
    // the brackets hold a value.
    deep += value.empty() ? std::string_view("0") : value;
    // One time in four the brackets are never closed.
    if (below(4) != 0) deep.append(static_cast<std::size_t>(depth), arrays ? ']' : '}');
    return deep;
}

}  // namespace desktop::abuse
