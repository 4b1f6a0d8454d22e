/*
 * Runs HTTP GET requests on a background thread and hands the answers back on the frame thread. A
 * request gets an id and a pending entry, then is answered by the host or queued for Transfers,
 * which drives libcurl and collects finished answers. deliverHttpResponses matches the answers to
 * the pending entries by id and calls the callbacks. Only plain requests, ids and answers cross
 * between the threads, under one mutex, while callbacks stay on the frame side. Removing the
 * pending entry is what silences a request, so an answer that arrives after its client has gone is
 * dropped.
 */
#include "engine/services/Http.h"

#include <map>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "engine/base/Log.h"
#include "engine/base/Service.h"

namespace engine {
namespace {

constexpr float kLongestConnectSeconds = 10;
constexpr long kMostRedirects = 5;
/// More than any picture or package that the game downloads; a larger answer is cut off as a failure.
constexpr std::size_t kLargestBody = std::size_t{64} << 20;
/// The transfer thread sleeps this long at most when nothing happens; a new request or the end wakes it at once.
constexpr int kIdleMilliseconds = 1000;

using RequestId = std::uint64_t;

struct Request {
    RequestId id;
    std::string url;
    long timeoutMilliseconds;
};

struct Answer {
    RequestId id;
    HttpResponse response;
};

/// An address without its query, which may carry a session key, for the log.
std::string_view withoutQuery(std::string_view url) {
    // Without a '?' the find gives npos and the whole address is kept; "/a?key=1" becomes "/a".
    return url.substr(0, url.find('?'));
}

/// The transfers in flight, all on one thread of their own through one multi handle.
class Transfers {
public:
    Transfers() : multi_(curl_multi_init()) {}

    ~Transfers() {
        // The thread exists only once a request was made. It must be joined before the multi
        // handle is freed, since it uses that handle until it ends.
        if (thread_.joinable()) {
            {
                const std::scoped_lock lock(mutex_);
                stopping_ = true;
            }
            curl_multi_wakeup(multi_);
            thread_.join();
        }
        curl_multi_cleanup(multi_);
    }

    void start(Request request) {
        {
            const std::scoped_lock lock(mutex_);
            queued_.push_back(std::move(request));
        }
        // Started by the first request, so a game that makes none has no extra thread.
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        // The wake-up cuts the wait in run short, so the request need not sit out the idle time.
        // It is the one multi call that libcurl allows from another thread during a transfer.
        curl_multi_wakeup(multi_);
    }

    void cancel(RequestId id) {
        {
            const std::scoped_lock lock(mutex_);
            cancelled_.push_back(id);
        }
        curl_multi_wakeup(multi_);
    }

    void takeFinished(std::vector<Answer>& into) {
        const std::scoped_lock lock(mutex_);
        std::ranges::move(finished_, std::back_inserter(into));
        // Moving the answers out leaves empty shells in the list, which must go before the next
        // call.
        finished_.clear();
    }

private:
    // Held by pointer so that its address stays put: libcurl keeps raw pointers to the transfer
    // and its error buffer until the handle is cleaned up.
    struct Transfer {
        Request request;
        std::string body;
        char error[CURL_ERROR_SIZE] = {};
    };

    static std::size_t collect(char* data, std::size_t, std::size_t size, void* transfer) {
        std::string& body = static_cast<Transfer*>(transfer)->body;
        // Taking fewer bytes than offered makes libcurl abort the transfer with a write error. A
        // body of exactly 64 MiB still passes; one byte more does not.
        if (body.size() + size > kLargestBody) return 0;
        body.append(data, size);
        return size;
    }

    void run() {
        for (;;) {
            std::vector<Request> queued;
            std::vector<RequestId> cancelled;
            {
                const std::scoped_lock lock(mutex_);
                // On leaving, the transfers still active are ended without an answer, and requests
                // still queued are never begun.
                if (stopping_) break;
                // Swapping empties the shared lists quickly, so the frame thread never waits for
                // network work.
                std::swap(queued, queued_);
                std::swap(cancelled, cancelled_);
            }
            // Requests begin before cancellations are applied, so one queued and cancelled in the
            // same round is found and dropped.
            for (Request& request : queued) begin(std::move(request));
            for (RequestId id : cancelled) drop(id);

            int running = 0;
            curl_multi_perform(multi_, &running);
            collectFinished();
            // Returns early on socket activity or a wake-up, including one sent just before the
            // call.
            curl_multi_poll(multi_, nullptr, 0, kIdleMilliseconds, nullptr);
        }
        while (!active_.empty()) end(active_.begin()->first);
    }

    void begin(Request request) {
        CURL* easy = curl_easy_init();
        auto transfer = std::make_unique<Transfer>(Transfer{std::move(request)});
        const long timeout = transfer->request.timeoutMilliseconds;
        curl_easy_setopt(easy, CURLOPT_URL, transfer->request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
        // The connection gets the smaller limit: a timeout of 3000 ms gives 3000, one of 30000
        // gives 10000.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                         std::min(timeout, static_cast<long>(kLongestConnectSeconds * 1000)));
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 demands that the certificate names the host being contacted.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Keeps libcurl from using signals for timeouts, which do not mix with several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
        curl_multi_add_handle(multi_, easy);
        // Only ownership moves into the map, so the pointers given to libcurl above stay valid.
        active_.emplace(easy, std::move(transfer));
    }

    void collectFinished() {
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            CURL* easy = message->easy_handle;
            Transfer& transfer = *active_.at(easy);
            // The response is filled in only on success, so a failed transfer delivers a default
            // one.
            Answer answer{transfer.request.id};
            // This means that the exchange completed, not that the server agreed: a 404 arrives
            // here with its status and body.
            if (message->data.result == CURLE_OK) {
                long status = 0;
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
                answer.response = {static_cast<int>(status), std::move(transfer.body)};
            } else {
                const char* reason = transfer.error[0] ? transfer.error : curl_easy_strerror(message->data.result);
                logWarning("the request for {} failed: {}", withoutQuery(transfer.request.url), reason);
            }
            // Destroys the transfer and invalidates the message, so everything needed from either
            // is taken before this.
            end(easy);
            const std::scoped_lock lock(mutex_);
            finished_.push_back(std::move(answer));
        }
    }

    void drop(RequestId id) {
        const auto found =
            std::ranges::find_if(active_, [id](const auto& entry) { return entry.second->request.id == id; });
        // An id that is no longer active has already finished; its answer is skipped at delivery.
        if (found != active_.end()) end(found->first);
    }

    void end(CURL* easy) {
        // The order matters: the handle leaves the multi handle, then is freed, and only then does
        // the transfer that it points into go.
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
        active_.erase(easy);
    }

    CURLM* multi_;
    std::thread thread_;
    // Touched only by the transfer thread, so it needs no lock.
    std::map<CURL*, std::unique_ptr<Transfer>> active_;

    // Guards the lists and the flag below, which both threads use.
    std::mutex mutex_;
    std::vector<Request> queued_;
    std::vector<RequestId> cancelled_;
    std::vector<Answer> finished_;
    bool stopping_ = false;
};

struct Pending {
    /// A client takes its requests with it when it goes, so no request outlives the client it names.
    const HttpClient* client;
    std::function<void(const HttpResponse&)> onAnswer;
    // Set once the request goes to Transfers; a request answered by the host has nothing there to
    // cancel.
    bool onNetwork = false;
};

/// The frame thread's side: the callbacks, which may hold objects of the game and so never leave this thread.
struct HttpService {
    HttpService() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        current = this;
    }
    ~HttpService() {
        // Cleared first because the pending callbacks are destroyed after this body, and a client
        // that dies with them must find no service.
        current = nullptr;
        // The transfer thread has to end before libcurl's global state is released.
        transfers.reset();
        curl_global_cleanup();
    }

    /// Lets a client that dies after the engine has stopped leave without bringing the service back.
    static inline HttpService* current = nullptr;

    RequestId nextId = 1;
    std::map<RequestId, Pending> pending;
    std::vector<Answer> answeredByHost;
    std::unique_ptr<Transfers> transfers = std::make_unique<Transfers>();
};

}  // namespace

HttpClient::~HttpClient() {
    HttpService* http = HttpService::current;
    if (!http) return;
    // Letting go of a callback may destroy another client, which comes back here: the list is left alone meanwhile.
    std::vector<std::function<void(const HttpResponse&)>> dropped;
    std::erase_if(http->pending, [&](auto& entry) {
        if (entry.second.client != this) return false;
        if (entry.second.onNetwork) http->transfers->cancel(entry.first);
        dropped.push_back(std::move(entry.second.onAnswer));
        return true;
    });
}

void HttpClient::get(std::string_view url, std::function<void(const HttpResponse&)> onAnswer, float timeoutSeconds) {
    auto& http = service<HttpService>();
    const RequestId id = http.nextId++;
    // Map entries do not move, so this reference holds even if more requests are added.
    Pending& pending = http.pending.emplace(id, Pending{this, std::move(onAnswer)}).first->second;
    if (std::optional<HttpResponse> answer = platform().answerRequest(url)) {
        // Even an answer that is ready waits for deliverHttpResponses, so the callback never runs
        // inside get.
        http.answeredByHost.push_back({id, std::move(*answer)});
        return;
    }
    pending.onNetwork = true;
    // libcurl reads a timeout of 0 as no limit, so zero or less becomes 1 ms; 2.5 seconds become
    // 2500.
    const auto timeout = static_cast<long>(std::max(timeoutSeconds, 0.001f) * 1000);
    http.transfers->start({id, std::string(url), timeout});
}

void deliverHttpResponses() {
    HttpService* http = HttpService::current;
    if (!http || http->pending.empty()) return;

    // What a callback asks for now is answered in a later frame.
    std::vector<Answer> answers = std::exchange(http->answeredByHost, {});
    http->transfers->takeFinished(answers);
    for (const Answer& answer : answers) {
        const auto found = http->pending.find(answer.id);
        // An earlier callback in this loop may have destroyed the client of this answer, which
        // removes the entry.
        if (found == http->pending.end()) continue;
        const auto onAnswer = std::move(found->second.onAnswer);
        // The callback is moved out and its entry erased before the call, so it may start requests
        // or destroy its own client without disturbing what is running.
        http->pending.erase(found);
        if (onAnswer) onAnswer(answer.response);
    }
}

}  // namespace engine
