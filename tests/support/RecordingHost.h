#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/bridge/HostBridge.h"
#include "core/bridge/HostMessage.h"

namespace support {

/// One call that the core made to the host.
struct HostCall {
    std::string className, method, signature;
    std::vector<morvo::HostValue> arguments;

    /// The argument as that kind of value; a test failure, and an empty value, when it is another kind.
    std::string text(std::size_t index) const;
    std::int32_t integer(std::size_t index) const;
    std::int64_t longInteger(std::size_t index) const;
    bool isNull(std::size_t index) const;
};

/// One request on the host's user-interface channel.
struct PostedMessage {
    morvo::HostMessage message;
    int first = 0, second = 0;
    /// A text, an array of texts or of floats, or null.
    morvo::HostValue object;
};

/// The host for tests. It installs itself as the core's host while it lives, records every call the core makes,
/// and checks each against its signature (a mismatch fails the test). Void methods exist unless the test takes them
/// away; methods that give a result are missing until the test answers them. So by default the core's operations
/// take effect and its getters give their safe answers.
///
///     support::RecordingHost host;
///     host.answer("getNetworkStatus_", false);
///     ... DataProcess::sendString("sit 3 500") ...
///     EXPECT_THAT(host.sentLines(), ElementsAre("sit 3 500"));
class RecordingHost final : public morvo::HostBridge {
public:
    using Answer = std::function<morvo::HostValue(const HostCall&)>;

    /// Which methods the host has before the test answers or removes any.
    enum class Methods { VoidOnes, None };

    explicit RecordingHost(Methods methods = Methods::VoidOnes);
    ~RecordingHost() override;
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    /// Gives the method (of any class) a fixed answer, or one that depends on the call.
    void answer(std::string_view method, morvo::HostValue value);
    void answerWith(std::string_view method, Answer answer);

    /// Takes the method away: the core finds it missing.
    void lack(std::string_view method);

    std::optional<morvo::HostValue> call(std::string_view className, std::string_view method,
                                         std::string_view signature,
                                         std::span<const morvo::HostValue> arguments) override;

    /// Every call, in order, whether the host had the method or not.
    const std::vector<HostCall>& calls() const { return calls_; }
    std::vector<HostCall> callsTo(std::string_view method) const;
    /// The names of the methods called, in order.
    std::vector<std::string> methods() const;

    /// The command lines that went to the server.
    std::vector<std::string> sentLines() const;
    /// The lines fed back as if the server had sent them.
    std::vector<std::string> linesToSelf() const;
    /// The requests on the user-interface channel.
    std::vector<PostedMessage> messages() const;

    /// Forgets the calls so far, keeping the answers.
    void clear() { calls_.clear(); }

private:
    std::vector<std::string> textsOf(std::string_view method) const;

    Methods methods_;
    std::map<std::string, Answer, std::less<>> answers_;
    std::vector<std::string> lacking_;
    std::vector<HostCall> calls_;
    morvo::HostBridge* previous_;
};

}  // namespace support
