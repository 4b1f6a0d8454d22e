/*
 * Checks the HTTP client against a small server on its own thread and a platform that may answer
 * addresses itself. A request first goes to the host, and only if it declines over the network.
 * Either way the answer is delivered while a later frame is stepped, on the thread that steps it,
 * so tests have to run frames to hear anything. The rest is about lifetime: clients destroyed with
 * requests open, from inside a callback, or after the engine has stopped.
 */
#include <atomic>
#include <chrono>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/support/EngineTest.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// A web server on 127.0.0.1 that answers "/missing" with 404, "/silent" never, and any other path with its own name.
class LocalServer {
public:
    // Binding to port 0 lets the system pick a free port, which getsockname then reads back, so
    // test runs do not compete for a fixed one.
    LocalServer() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        // A socket that cannot listen leaves port 0, which no request reaches: the test then fails plainly.
        const bool listening = ::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
                               ::listen(socket_, 8) == 0 &&
                               ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0;
        port_ = listening ? ntohs(address.sin_port) : 0;
        // Started in the body because serve uses members declared after thread_, which are not yet
        // initialized when thread_ is.
        thread_ = std::thread([this] { serve(); });
    }

    // The server thread adds to held_ without a lock, so the list is read only after the join.
    ~LocalServer() {
        stopping_ = true;
        thread_.join();
        for (int connection : held_) ::close(connection);
        ::close(socket_);
    }

    std::string url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }
    int answered() const { return answered_; }

private:
    void serve() {
        while (!stopping_) {
            pollfd waiting{.fd = socket_, .events = POLLIN};
            // The 10 ms limit brings the loop back to look at stopping_ even when nobody connects;
            // a plain accept would block and hold up the destructor.
            if (::poll(&waiting, 1, 10) <= 0) continue;
            const int connection = ::accept(socket_, nullptr, nullptr);
            std::string request;
            char buffer[1024];
            // The headers may arrive in several pieces. The blank line ends them, and a GET
            // request has no body to wait for.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t read = ::recv(connection, buffer, sizeof buffer, 0);
                if (read <= 0) break;
                request.append(buffer, static_cast<std::size_t>(read));
            }
            // A client that gave up before its request line was whole is not answered.
            if (!request.starts_with("GET ")) {
                ::close(connection);
                continue;
            }
            // In "GET /missing HTTP/1.1" the path starts at 4 and the next space is at 12, so 8
            // characters are taken: "/missing".
            answer(connection, request.substr(4, request.find(' ', 4) - 4));
        }
    }

    void answer(int connection, const std::string& path) {
        // The connection is kept open, so the client sees neither a reply nor a close and has to
        // give up by itself. It does not count as answered.
        if (path == "/silent") return held_.push_back(connection);
        const std::string head = path == "/missing" ? "404 Not Found" : "200 OK";
        // The body is the path itself, which is why its size is the content length. Each
        // connection serves one request and is then closed.
        const std::string reply =
            fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", head, path.size(), path);
        ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(connection);
        ++answered_;
    }

    int socket_;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_ = false;
    // Atomic because the server thread counts while the test thread reads.
    std::atomic<int> answered_ = 0;
    std::vector<int> held_;
};

/// Answers the addresses under "host:" itself, and records every address it was asked about.
struct AnsweringPlatform : support::RecordingPlatform {
    std::optional<HttpResponse> answerRequest(std::string_view url) override {
        // Noted before the decision, so addresses that go on to the network are recorded too.
        asked.emplace_back(url);
        if (!url.starts_with("host:")) return std::nullopt;
        // Drops the five characters of "host:", so "host:late" answers "late".
        return HttpResponse{200, std::string(url.substr(5))};
    }
    std::vector<std::string> asked;
};

class HttpTest : public support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The base class has started the engine on its own platform; the restart puts the
        // answering one in its place.
        runtime::stop();
        runtime::start(host, startOptions(), createApplication());
    }

    /// Runs frames until the test has heard `count` answers, or the time is up.
    void waitForAnswers(std::size_t count, std::chrono::milliseconds longest = 5s) {
        // Returns without complaint when the time is up, so the caller has to check the number of
        // answers.
        const auto end = std::chrono::steady_clock::now() + longest;
        while (answers.size() < count && std::chrono::steady_clock::now() < end) {
            runtime::step(support::kFrame);
            std::this_thread::sleep_for(2ms);
        }
    }

    std::function<void(const HttpResponse&)> record() {
        return [this](const HttpResponse& response) {
            answers.push_back(response);
            threads.push_back(std::this_thread::get_id());
        };
    }

    AnsweringPlatform host;
    // Members are destroyed in reverse order, so the client goes before the server and the host it
    // talks to.
    LocalServer server;
    std::unique_ptr<HttpClient> client = std::make_unique<HttpClient>();
    std::vector<HttpResponse> answers;
    std::vector<std::thread::id> threads;
};

TEST_F(HttpTest, AnswersComeOnTheFrameThreadInALaterFrame) {
    client->get(server.url("/lobby/banner.png"), record());
    client->get(server.url("/missing"), record());
    EXPECT_THAT(answers, testing::IsEmpty());

    waitForAnswers(2);
    ASSERT_EQ(answers.size(), 2u);
    // The two transfers may finish in either order, so the answers are sorted by status before
    // they are compared. The host, in contrast, is asked in the order of the calls.
    std::ranges::sort(answers, {}, &HttpResponse::status);
    EXPECT_EQ(answers[0].status, 200);
    EXPECT_EQ(answers[0].body, "/lobby/banner.png");
    EXPECT_EQ(answers[1].status, 404);
    EXPECT_FALSE(answers[1].succeeded());
    EXPECT_THAT(threads, testing::Each(std::this_thread::get_id()));
    EXPECT_THAT(host.asked, testing::ElementsAre(server.url("/lobby/banner.png"), server.url("/missing")));
}

TEST_F(HttpTest, TheHostMayAnswerFirstButNeverInsideTheCall) {
    client->get("host:stand-in content", record());
    EXPECT_THAT(answers, testing::IsEmpty());
    // No network is involved, so a single frame is enough.
    runtime::step(support::kFrame);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].body, "stand-in content");
    EXPECT_EQ(server.answered(), 0);
}

TEST_F(HttpTest, AFailureAnswersWithStatusZeroAndOneLogLine) {
    // A server that never replies, an ftp address and a port expected to refuse. The first ends
    // only through the 0.3 s limit passed below; all three look the same to the caller.
    const std::string failing[] = {server.url("/silent"), "ftp://127.0.0.1/file", "http://127.0.0.1:1/refused"};
    for (const std::string& url : failing) {
        answers.clear();
        logLines.clear();
        client->get(url, record(), 0.3f);
        waitForAnswers(1);
        ASSERT_EQ(answers.size(), 1u) << url;
        EXPECT_EQ(answers[0].status, 0) << url;
        EXPECT_EQ(logLines.size(), 1u) << url;
    }
}

TEST_F(HttpTest, NoAnswerOnceTheClientIsGoneAndItsCallbackIsLetGoAtOnce) {
    const Ref<Node> held = Node::create();
    client->get(server.url("/slow"), [this, held](const HttpResponse& response) { answers.push_back(response); });
    client->get("host:late", record());
    // One reference is the local variable and the other is the copy in the waiting callback.
    EXPECT_EQ(held->getReferenceCount(), 2);
    client.reset();
    EXPECT_EQ(held->getReferenceCount(), 1);

    // With no answer expected this runs its full 300 ms, which gives a late reply the chance to
    // turn up.
    waitForAnswers(1, 300ms);
    EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(HttpTest, ACallbackMayDestroyAClientWhoseAnswerIsAlsoReady) {
    auto other = std::make_unique<HttpClient>();
    // Both answers are ready for the same frame. The first callback destroys the second client,
    // whose answer must then be dropped although it was already due.
    client->get("host:first", [&](const HttpResponse&) { other.reset(); });
    other->get("host:second", record());
    runtime::step(support::kFrame);
    EXPECT_FALSE(other);
    EXPECT_THAT(answers, testing::IsEmpty());
}

TEST_F(HttpTest, AClientMayAskAgainFromItsCallback) {
    // The host's answer is available at once, yet it is not delivered in the frame that is handing
    // out answers; otherwise a client that keeps asking could hold a frame for good.
    client->get("host:first", [&](const HttpResponse&) { client->get("host:second", record()); });
    runtime::step(support::kFrame);
    EXPECT_THAT(answers, testing::IsEmpty()) << "the second answer waits for a later frame";
    runtime::step(support::kFrame);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].body, "second");
}

TEST_F(HttpTest, StoppingTheEngineMidRequestIsSafe) {
    client->get(server.url("/silent"), record());
    const auto begun = std::chrono::steady_clock::now();
    // The server never answers "/silent", so a stop that waited for the transfer would run past
    // the limit.
    runtime::stop();
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 500ms) << "the transfer thread is woken, not waited for";
    // Here the client outlives the engine it was used with and is destroyed while none is running.
    client.reset();
    runtime::start(host, startOptions(), createApplication());
}

}  // namespace
