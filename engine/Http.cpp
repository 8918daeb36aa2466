/*
 * Runs HTTP exchanges through libcurl, with Perform as the single path for both the blocking and
 * the threaded sends. A request is checked before any handle exists, callbacks then gather headers
 * and body straight into the response, and the libcurl result code decides the outcome. Each
 * asynchronous send gets its own thread, listed in workers_ beside a flag that tells when it may
 * be joined. mutex_ guards that list, while stopping_ both refuses new requests and aborts running
 * ones.
 */
#include "engine/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

#include "engine/MainThreadQueue.h"

namespace engine {

namespace {

// Called from the constructor and from the static Send, which needs no Http object; whichever
// comes first does the set-up, and concurrent callers wait until it is complete.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads b for the full length of a. The casts
    // matter: std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

// A header name is an HTTP token.
bool IsToken(std::string_view name) {
    if (name.empty()) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}

// A value may not end the header line early: no CR, LF or NUL.
bool IsHeaderValue(std::string_view value) {
    // The explicit length 3 keeps the NUL in the search set; a plain literal would end before it.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::string Trim(std::string_view text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// Returns an empty string for an acceptable request, otherwise the first problem found. Perform
// relies on this and copies the text into the response's error. A bad header value is reported by
// its header's name only, so the value does not reach the message.
std::string CheckRequest(const HttpRequest& request) {
    if (request.method != "GET" && request.method != "POST")
        return "method \"" + request.method + "\" is not GET or POST";
    if (!StartsWithNoCase(request.url, "http://") && !StartsWithNoCase(request.url, "https://"))
        return "address \"" + request.url + "\" is not http:// or https://";
    if (request.url.find_first_of(std::string_view("\r\n\0 ", 4)) != std::string::npos)
        return "address \"" + request.url + "\" holds a space or a control character";
    // libcurl takes a time-out of 0 as no limit at all, so zero is refused here along with
    // negative values.
    if (request.timeout.count() <= 0) return "time-out must be above zero";
    for (const auto& [name, value] : request.headers) {
        if (!IsToken(name)) return "header name \"" + name + "\" is not a valid token";
        if (!IsHeaderValue(value)) return "header \"" + name + "\" has a line break or NUL in its value";
    }
    return {};
}

// What WriteBody needs across calls. The overflow flag lets Perform tell a too long answer from
// other write errors.
struct BodySink {
    std::string* body;
    std::size_t limit;
    bool overflow = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto& sink = *static_cast<BodySink*>(user);
    std::size_t bytes = size * count;
    // The body may reach the limit exactly. With a limit of 10 and 6 bytes held, a piece of 4 is
    // appended, while a piece of 5 is refused whole and ends the transfer.
    if (sink.body->size() + bytes > sink.limit) {
        sink.overflow = true;
        return 0;  // makes libcurl stop with a write error
    }
    sink.body->append(data, bytes);
    return bytes;
}

// libcurl passes one complete header line per call. The blank line that ends the headers has no
// colon and is skipped.
size_t WriteHeader(char* data, size_t size, size_t count, void* user) {
    auto& headers = *static_cast<HttpHeaders*>(user);
    std::string_view line(data, size * count);
    // A new status line starts the headers of another answer (after a 100 Continue, say).
    if (line.starts_with("HTTP/")) {
        headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        // Splits at the first colon only, so a value may hold colons itself: "Host: a:80" gives
        // "Host" and "a:80". Trim also drops the line ending.
        headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    return size * count;
}

// A nonzero result makes libcurl abort the transfer with CURLE_ABORTED_BY_CALLBACK, which Perform
// turns into Cancelled.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* stop = static_cast<const std::atomic<bool>*>(user);
    return stop && stop->load() ? 1 : 0;
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct SlistDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

const char* HttpOutcomeName(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Response:
            return "response";
        case HttpOutcome::NetworkError:
            return "network error";
        case HttpOutcome::TimedOut:
            return "timed out";
        case HttpOutcome::Cancelled:
            return "cancelled";
        case HttpOutcome::InvalidRequest:
            return "invalid request";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

HttpRequest HttpRequest::Get(std::string url, HttpHeaders headers) {
    HttpRequest request;
    request.url = std::move(url);
    request.headers = std::move(headers);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, HttpHeaders headers) {
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = std::move(body);
    request.headers = std::move(headers);
    return request;
}

// An absent header and one with an empty value both give an empty string; search headers directly
// to tell them apart.
std::string HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (EqualsNoCase(key, name)) return value;
    return {};
}

Http::Http() {
    GlobalInit();
}

Http::~Http() {
    // Set before joining: it makes Progress abort running transfers and SendAsync refuse new ones,
    // so the loop below comes to an end.
    stopping_ = true;
    // A completion that was already running may still start a request; loop until none is left.
    for (;;) {
        std::vector<Worker> workers;
        {
            // The lock covers only the swap. Joining under it could deadlock, since a completion
            // still running on a worker may call SendAsync, which takes the same mutex.
            std::lock_guard lock(mutex_);
            workers.swap(workers_);
        }
        if (workers.empty()) break;
        for (auto& worker : workers)
            worker.thread.join();
    }
}

HttpResponse Http::Send(const HttpRequest& request) {
    GlobalInit();
    return Perform(request, nullptr);
}

HttpResponse Http::Perform(const HttpRequest& request, const std::atomic<bool>* stop) {
    HttpResponse response;
    if (std::string problem = CheckRequest(request); !problem.empty()) {
        response.outcome = HttpOutcome::InvalidRequest;
        response.error = problem;
        return response;
    }
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        // The outcome stays at its default, NetworkError.
        response.error = "cannot create a transfer";
        return response;
    }
    CURL* h = curl.get();

    std::unique_ptr<curl_slist, SlistDeleter> headers;
    auto addHeader = [&](const std::string& line) {
        // Appending to a non-empty list returns the same head, so ownership is released before the
        // reset; otherwise reset would free the list it is about to hold. On failure the old list
        // stays owned and unchanged.
        curl_slist* next = curl_slist_append(headers.get(), line.c_str());
        if (next) {
            (void)headers.release();
            headers.reset(next);
        }
    };
    bool hasExpect = false;
    for (const auto& [name, value] : request.headers) {
        hasExpect = hasExpect || EqualsNoCase(name, "Expect");
        // libcurl sends "Name;" as a header with an empty value ("Name:" would remove it).
        addHeader(value.empty() ? name + ";" : name + ": " + value);
    }
    // Without this, libcurl waits for a "100 Continue" before sending a longer body.
    if (!hasExpect) addHeader("Expect:");

    // libcurl keeps plain pointers to this buffer, the sink, the header list and the request body,
    // so they must all live until curl_easy_perform returns.
    char errorText[CURL_ERROR_SIZE] = {};
    BodySink sink{&response.body, request.maxResponseBytes};
    long timeout = static_cast<long>(request.timeout.count());

    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its time-outs, which does not work in a program that
    // runs transfers on several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeout);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.caFile.empty()) curl_easy_setopt(h, CURLOPT_CAINFO, request.caFile.c_str());
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Snoutfield");
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &WriteHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &response.headers);
    if (stop) {
        // libcurl calls the progress function only when NOPROGRESS is off. Send passes no stop
        // flag and so does without it.
        curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Progress);
        curl_easy_setopt(h, CURLOPT_XFERINFODATA, stop);
    }
    if (request.method == "POST") {
        curl_easy_setopt(h, CURLOPT_POST, 1L);
        // The explicit size lets the body contain NUL bytes; without it libcurl would measure the
        // body with strlen.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
    } else {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }

    CURLcode code = curl_easy_perform(h);
    if (code == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        response.outcome = HttpOutcome::Response;
        response.status = static_cast<int>(status);
        return response;
    }

    // A failed transfer may have delivered part of an answer; it is dropped so that body and
    // headers are filled only when the outcome is Response.
    response.body.clear();
    response.headers.clear();
    // The error buffer holds the more precise text but can stay empty, in which case the general
    // text for the code is used.
    std::string detail = errorText[0] ? errorText : curl_easy_strerror(code);
    if (code == CURLE_OPERATION_TIMEDOUT) {
        response.outcome = HttpOutcome::TimedOut;
        response.error = "no answer within " + std::to_string(timeout) + " ms: " + detail;
    } else if (code == CURLE_ABORTED_BY_CALLBACK && stop && stop->load()) {
        response.outcome = HttpOutcome::Cancelled;
        response.error = "cancelled";
    } else if (code == CURLE_WRITE_ERROR && sink.overflow) {
        response.outcome = HttpOutcome::NetworkError;
        response.error = "answer longer than " + std::to_string(request.maxResponseBytes) + " bytes";
    } else {
        response.outcome = HttpOutcome::NetworkError;
        response.error = detail;
    }
    return response;
}

void Http::SendAsync(HttpRequest request, MainThreadQueue& queue, Completion done) {
    // Wraps the completion in one that runs on the worker and merely posts to the queue. Both
    // lambdas are mutable so that the callback and the response can be moved onward.
    SendAsync(std::move(request), [&queue, done = std::move(done)](HttpResponse response) mutable {
        queue.Post([done = std::move(done), response = std::move(response)]() mutable {
            if (done) done(std::move(response));
        });
    });
}

void Http::SendAsync(HttpRequest request, Completion doneOnWorker) {
    if (stopping_) return;
    // Held until the new worker is listed, so the destructor cannot take the list between the
    // start of the thread and its entry.
    std::lock_guard lock(mutex_);
    ReapFinished();
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // The flag is set as the thread's last step, after the completion. A completion that calls
    // SendAsync therefore finds its own worker unfinished, and ReapFinished does not try to join
    // the thread it runs on.
    std::thread thread([this, request = std::move(request), done = std::move(doneOnWorker), finished]() {
        HttpResponse response = Perform(request, &stopping_);
        // Checked again because shutdown may begin after the transfer has succeeded; that response
        // is then dropped.
        if (!stopping_ && done) done(std::move(response));
        *finished = true;
    });
    workers_.push_back(Worker{std::move(thread), std::move(finished)});
}

// The caller must hold mutex_. Unfinished workers move to the front, and the rest are joined
// before erasing, because destroying a joinable std::thread terminates the program. The joins are
// short, as those threads have nothing left to do.
void Http::ReapFinished() {
    auto end = std::partition(workers_.begin(), workers_.end(), [](const Worker& w) { return !*w.finished; });
    for (auto it = end; it != workers_.end(); ++it)
        it->thread.join();
    workers_.erase(end, workers_.end());
}

// A worker whose completion is still running counts too, since its flag is set afterwards.
std::size_t Http::Running() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(workers_.begin(), workers_.end(), [](const Worker& w) { return !*w.finished; }));
}

}  // namespace engine
