#pragma once
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class MainThreadQueue;

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;             // http:// or https:// only
    HttpHeaders headers;         // sent in this order
    std::string body;            // sent with POST
    // The whole exchange, connecting included.
    std::chrono::milliseconds timeout{15000};
    // A CA bundle to trust instead of the system's (for a local TLS stub). The peer's certificate
    // and host name are verified in every case; there is no way to turn that off.
    std::string caFile;
    // A longer answer is cut off and reported as a network error.
    std::size_t maxResponseBytes = 8u << 20;

    static HttpRequest Get(std::string url, HttpHeaders headers = {});
    static HttpRequest Post(std::string url, std::string body, HttpHeaders headers = {});
};

enum class HttpOutcome {
    Response,        // the server answered; see status (any status, 200 or 404 alike)
    NetworkError,    // no answer: refused, unreachable, TLS failure, reset, answer too long
    TimedOut,        // no complete answer within the time-out
    Cancelled,       // the client was destroyed while the request ran
    InvalidRequest,  // refused before sending: bad method, address or header
};

const char* HttpOutcomeName(HttpOutcome outcome);

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::NetworkError;
    int status = 0;  // the HTTP status when outcome is Response, else 0
    std::string body;
    HttpHeaders headers;  // of the final answer, names as the server wrote them
    std::string error;    // what went wrong when outcome is not Response

    // An answer with a 2xx status.
    bool IsSuccess() const { return outcome == HttpOutcome::Response && status >= 200 && status < 300; }
    // The first header of that name, compared without case; empty when absent.
    std::string Header(std::string_view name) const;
};

// HTTP GET and POST through libcurl. Send blocks the calling thread; SendAsync runs the request
// on a worker thread of this client. Redirects are not followed (a 3xx is an answer), loopback
// addresses never go through a proxy, and nothing about a request is logged here, since bodies and
// headers may carry personal data or keys.
//
// Destroying the client aborts the requests still running (within about a second) and waits for
// their threads; their callbacks are not called. A MainThreadQueue passed to SendAsync must
// outlive the client.
class Http {
  public:
    using Completion = std::function<void(HttpResponse)>;

    Http();
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    static HttpResponse Send(const HttpRequest& request);

    // The completion is posted to `queue` and so runs on the thread that drains it.
    void SendAsync(HttpRequest request, MainThreadQueue& queue, Completion done);
    // The completion runs on the worker thread.
    void SendAsync(HttpRequest request, Completion doneOnWorker);

    // Requests started and not yet completed.
    std::size_t Running() const;

  private:
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    static HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>* stop);
    void ReapFinished();

    mutable std::mutex mutex_;
    std::vector<Worker> workers_;
    std::atomic<bool> stopping_{false};
};

}  // namespace engine
