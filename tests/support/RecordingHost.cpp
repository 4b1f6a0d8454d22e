/*
 * Stands in for the core's host and keeps a record of what the core asks. Each call is stored,
 * checked against its own signature and then resolved in a fixed order: methods taken away,
 * answers from the test, then the default for void methods. The query methods filter the stored
 * calls and return copies, which stay valid after clear().
 */
#include "tests/support/RecordingHost.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/bridge/HostSignature.h"

using namespace morvo;

namespace support {
namespace {

// Fails the test both for a missing argument and for one of another kind, and returns an empty
// value so that the test can go on. Nothing is converted: a 32-bit integer asked for as a 64-bit
// one is a failure.
template <class T>
T argumentAs(const HostCall& call, std::size_t index) {
    if (index < call.arguments.size()) {
        if (const T* value = std::get_if<T>(&call.arguments[index])) return *value;
    }
    ADD_FAILURE() << call.method << ": argument " << index << " is not of the kind asked for";
    return T{};
}

void checkSignature(const HostCall& call) {
    const std::optional<HostSignature> signature = HostSignature::parse(call.signature);
    if (!signature) {
        ADD_FAILURE() << call.method << ": the signature " << call.signature << " is malformed";
        return;
    }
    // Stops on a differing count, because the loop below uses one index for both lists.
    if (signature->parameters.size() != call.arguments.size()) {
        ADD_FAILURE() << call.method << ": " << call.arguments.size() << " arguments for " << call.signature;
        return;
    }
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        if (!fits(signature->parameters[i], call.arguments[i])) {
            ADD_FAILURE() << call.method << ": argument " << i << " does not fit " << call.signature;
        }
    }
}

}  // namespace

std::string HostCall::text(std::size_t index) const {
    return argumentAs<std::string>(*this, index);
}

std::int32_t HostCall::integer(std::size_t index) const {
    return argumentAs<std::int32_t>(*this, index);
}

std::int64_t HostCall::longInteger(std::size_t index) const {
    return argumentAs<std::int64_t>(*this, index);
}

// Unlike the getters above, this does not fail the test: an index past the end is simply not null.
bool HostCall::isNull(std::size_t index) const {
    return index < arguments.size() && std::holds_alternative<std::nullptr_t>(arguments[index]);
}

// The host installed before is remembered first and put back by the destructor, so hosts that
// overlap must be destroyed in reverse order.
RecordingHost::RecordingHost(Methods methods) : methods_(methods), previous_(HostBridge::current()) {
    HostBridge::install(this);
}

RecordingHost::~RecordingHost() {
    HostBridge::install(previous_);
}

void RecordingHost::answer(std::string_view method, HostValue value) {
    answerWith(method, [value = std::move(value)](const HostCall&) { return value; });
}

void RecordingHost::answerWith(std::string_view method, Answer answer) {
    // The latest setting wins: an answer brings back a method that lack() took away, and lack()
    // drops an earlier answer.
    std::erase(lacking_, method);
    answers_.insert_or_assign(std::string(method), std::move(answer));
}

void RecordingHost::lack(std::string_view method) {
    answers_.erase(std::string(method));
    lacking_.emplace_back(method);
}

std::optional<HostValue> RecordingHost::call(std::string_view className, std::string_view method,
                                             std::string_view signature, std::span<const HostValue> arguments) {
    // Recorded before the outcome is known, so calls to missing methods show up as well. The
    // arguments are copied because the span only borrows them from the caller.
    calls_.push_back({std::string(className), std::string(method), std::string(signature),
                      std::vector<HostValue>(arguments.begin(), arguments.end())});
    const HostCall& made = calls_.back();
    checkSignature(made);

    if (std::ranges::find(lacking_, method) != lacking_.end()) return std::nullopt;
    // The lookup uses the method's name alone, so methods of the same name in two classes share
    // one answer.
    if (const auto found = answers_.find(method); found != answers_.end()) {
        // The answer may call the core again, which may add calls: keep a copy of this one.
        const HostCall copy = made;
        HostValue value = found->second(copy);
        const std::optional<HostSignature> parsed = HostSignature::parse(signature);
        // Checks the test's own answer against the result type. A misfit fails the test, yet the
        // value is still returned.
        if (parsed && !fits(parsed->result, value)) ADD_FAILURE() << method << ": the test's answer does not fit";
        return value;
    }
    // In a JNI signature the part after the bracket is the result, V meaning none: "(I)V" succeeds
    // by default with an empty value, while "()I" gives nullopt, which stands for a missing
    // method.
    const bool isVoid = signature.ends_with(")V");
    if (methods_ == Methods::VoidOnes && isVoid) return HostValue{};
    return std::nullopt;
}

std::vector<HostCall> RecordingHost::callsTo(std::string_view method) const {
    std::vector<HostCall> found;
    std::ranges::copy_if(calls_, std::back_inserter(found),
                         [&](const HostCall& call) { return call.method == method; });
    return found;
}

std::vector<std::string> RecordingHost::methods() const {
    std::vector<std::string> names;
    for (const HostCall& call : calls_) names.push_back(call.method);
    return names;
}

std::vector<std::string> RecordingHost::textsOf(std::string_view method) const {
    std::vector<std::string> texts;
    // A call whose first argument is no text fails the test and leaves an empty text in its place,
    // so the positions still match the calls.
    for (const HostCall& call : callsTo(method)) texts.push_back(call.text(0));
    return texts;
}

std::vector<std::string> RecordingHost::sentLines() const {
    return textsOf("sendString");
}

std::vector<std::string> RecordingHost::linesToSelf() const {
    return textsOf("sendCustomStringToSelf");
}

std::vector<PostedMessage> RecordingHost::messages() const {
    std::vector<PostedMessage> posted;
    for (const HostCall& call : callsTo("postMessage")) {
        // Skips a call of another shape, since the fourth argument is read directly below. That
        // one is kept as it came, whatever kind it is.
        if (call.arguments.size() != 4) continue;
        posted.push_back(
            {static_cast<HostMessage>(call.integer(0)), call.integer(1), call.integer(2), call.arguments[3]});
    }
    return posted;
}

}  // namespace support
