#include "framework/NetTools.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include "engine/Http.h"
#include "engine/Log.h"

namespace KoroFramework {

namespace {

struct Pending {
    std::atomic<bool> done{false};
    engine::HttpResponse response;  // written on the worker before `done`
};

}  // namespace

engine::Routine NetTools::GetRemoteContent(std::string url, Callback callback) {
    engine::Log::Info("下载" + url);
    if (!url.starts_with("https://")) {
        callback(false, "isNetworkError: only https addresses are fetched" + std::string("0") + url);
        co_return;
    }
    auto pending = std::make_shared<Pending>();
    // Declared after `pending`, so it goes first: its destruction aborts a request still running.
    auto client = std::make_unique<engine::Http>();
    engine::HttpRequest request = engine::HttpRequest::Get(url);
    request.timeout = std::chrono::seconds(kTimeoutSeconds);
    client->SendAsync(request, [pending](engine::HttpResponse response) {
        pending->response = std::move(response);
        pending->done.store(true, std::memory_order_release);
    });
    // Named, so that the wait's condition lives in the routine's frame across the suspension.
    engine::WaitUntil answered{[pending] { return pending->done.load(std::memory_order_acquire); }};
    co_await answered;

    const engine::HttpResponse& r = pending->response;
    if (r.outcome == engine::HttpOutcome::Response && !r.IsSuccess()) {
        callback(false, HttpErrorText(r.status, url));
    } else if (r.outcome != engine::HttpOutcome::Response) {
        callback(false, "isNetworkError: " + r.error + "0" + url);
    } else {
        callback(true, r.body);
    }
}

std::string NetTools::HttpErrorText(int status, const std::string& url) {
    // The error is the status's reason phrase; the code follows it once.
    static const std::pair<int, const char*> kReasons[] = {
        {400, "Bad Request"}, {401, "Unauthorized"},        {403, "Forbidden"},
        {404, "Not Found"},   {405, "Method Not Allowed"},  {408, "Request Timeout"},
        {410, "Gone"},        {429, "Too Many Requests"},   {500, "Internal Server Error"},
        {502, "Bad Gateway"}, {503, "Service Unavailable"}, {504, "Gateway Timeout"},
    };
    std::string reason = "HTTP Error";
    for (const auto& [code, text] : kReasons)
        if (code == status) reason = text;
    return "isHttpError: " + reason + std::to_string(status) + url;
}

}  // namespace KoroFramework
