/*
 * Runs the HTTP client against a small server in the same process and checks the answers, what the
 * server received, and how failures are sorted into outcomes. A handler gives each request its
 * reply, or none at all to play a silent server. Asynchronous requests hand their completion to a
 * MainThreadQueue, and it runs on the thread that drains that queue. The last tests cover the
 * queue alone: its order, items that throw, and posts from several threads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/Error.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "tests/engine/util/LocalHttpServer.h"

namespace {

using engine::Http;
using engine::HttpOutcome;
using engine::HttpRequest;
using engine_test::LocalHttpServer;
using engine_test::ReceivedRequest;

using namespace std::chrono_literals;

// Drains the queue on this thread until something ran; gives up after a generous while so that a
// lost completion fails the test instead of hanging it.
std::size_t DrainUntilSomethingRuns(engine::MainThreadQueue& queue) {
    // 2000 tries with 5 ms between them wait for at least 10 seconds. A result of 0 therefore
    // means that nothing arrived.
    for (int i = 0; i < 2000; ++i) {
        if (std::size_t ran = queue.Drain()) return ran;
        std::this_thread::sleep_for(5ms);
    }
    return 0;
}

TEST(Http, GetSendsTheHeadersInOrderAndReturnsTheAnswer) {
    LocalHttpServer server([](const ReceivedRequest&) {
        return LocalHttpServer::Reply(200, "hello pigs", {{"X-Reply", "yes"}});
    });
    auto response = Http::Send(
        HttpRequest::Get(server.Url("/path?q=1"), {{"appId", "abc"}, {"timestamps", "123"}, {"Empty", ""}}));

    ASSERT_EQ(response.outcome, HttpOutcome::Response) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_TRUE(response.IsSuccess());
    EXPECT_EQ(response.body, "hello pigs");
    // The server sent "X-Reply": looking up a response header ignores case.
    EXPECT_EQ(response.Header("x-reply"), "yes");
    EXPECT_TRUE(response.error.empty());

    auto requests = server.Requests();
    // ASSERT, because the checks after it index the first request.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/path?q=1");
    EXPECT_EQ(requests[0].Header("appId"), "abc");
    EXPECT_EQ(requests[0].Header("Empty"), "");
    std::vector<std::string> names;
    for (auto& [name, value] : requests[0].headers)
        names.push_back(name);
    auto app = std::find(names.begin(), names.end(), "appId");
    // The client may send headers of its own, so the test looks for "appId" and checks its
    // neighbour instead of comparing the whole list. Both ASSERTs guard the reads that follow.
    ASSERT_NE(app, names.end());
    ASSERT_NE(app + 1, names.end());
    EXPECT_EQ(*(app + 1), "timestamps");
}

TEST(Http, PostSendsTheBodyAsItIs) {
    LocalHttpServer server([](const ReceivedRequest& r) { return LocalHttpServer::Reply(201, r.body); });
    std::string body = "{\"data\":\"" + std::string(70000, 'A') + "\"}";
    // The length is given because a plain literal would end at its NUL. The server echoes the
    // body, so these bytes are checked on the way out and on the way back.
    body += std::string("\0\xff", 2);
    auto response = Http::Send(HttpRequest::Post(server.Url("/idcard/authentication/check"), body,
                                                 {{"Content-Type", "application/json; charset=utf-8"}}));

    ASSERT_EQ(response.outcome, HttpOutcome::Response) << response.error;
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, body);
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, body);
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json; charset=utf-8");
    // HTTP clients may announce a large body with "Expect: 100-continue" and wait for the server's
    // go-ahead; this one must send the body straight away.
    EXPECT_EQ(requests[0].Header("Expect"), "");
}

TEST(Http, AnErrorStatusIsAnAnswerNotANetworkError) {
    for (int status : {204, 302, 404, 500, 503}) {
        // A new server for each status, so that its request count covers this one request.
        LocalHttpServer server([status](const ReceivedRequest&) {
            return LocalHttpServer::Reply(status, "", {{"Location", "http://127.0.0.1:1/elsewhere"}});
        });
        auto response = Http::Send(HttpRequest::Get(server.Url()));
        EXPECT_EQ(response.outcome, HttpOutcome::Response) << status << ": " << response.error;
        EXPECT_EQ(response.status, status);
        // Of the statuses listed, only 204 is a success; 302 is an answer but not a success.
        EXPECT_EQ(response.IsSuccess(), status < 300) << status;
        EXPECT_EQ(server.Requests().size(), 1u) << "a redirect must not be followed";
    }
}

TEST(Http, NoAnswerIsANetworkErrorWithAReason) {
    // Nothing listens on the port, so no connection comes about and the status stays 0.
    auto response = Http::Send(
        HttpRequest::Get("http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/"));
    EXPECT_EQ(response.outcome, HttpOutcome::NetworkError);
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.IsSuccess());
    EXPECT_FALSE(response.error.empty());
}

TEST(Http, ASilentServerTimesOut) {
    // Without a reply from the handler the client gets no answer, and its own time-out has to end
    // the wait.
    LocalHttpServer server([](const ReceivedRequest&) { return std::nullopt; });
    HttpRequest request = HttpRequest::Get(server.Url());
    request.timeout = 300ms;
    auto response = Http::Send(request);
    EXPECT_EQ(response.outcome, HttpOutcome::TimedOut) << response.error;
    EXPECT_EQ(response.status, 0);
    // The message states the limit that was set, so a log shows which time-out ran out.
    EXPECT_NE(response.error.find("300 ms"), std::string::npos) << response.error;
}

TEST(Http, AnAnswerAboveTheLimitIsRefused) {
    LocalHttpServer server(
        [](const ReceivedRequest&) { return LocalHttpServer::Reply(200, std::string(50000, 'x')); });
    HttpRequest request = HttpRequest::Get(server.Url());
    request.maxResponseBytes = 1000;
    auto response = Http::Send(request);
    EXPECT_EQ(response.outcome, HttpOutcome::NetworkError);
    // 50000 bytes against a limit of 1000: the part already read is not handed out either.
    EXPECT_TRUE(response.body.empty());
    EXPECT_NE(response.error.find("1000 bytes"), std::string::npos) << response.error;
}

TEST(Http, RequestsThatCouldSmuggleOrLeaveHttpAreRefusedBeforeSending) {
    LocalHttpServer server([](const ReceivedRequest&) { return LocalHttpServer::Reply(200, "ok"); });
    struct Case {
        const char* what;
        HttpRequest request;
        const char* error;
    };
    // Works on a copy and returns it, so that a request can be altered inside the table's
    // initialiser.
    auto with = [](HttpRequest r, auto change) {
        change(r);
        return r;
    };
    // A line break matters because HTTP/1 ends each header line with one: the first value would
    // arrive as two headers. `error` is a part of the expected message, not the whole text.
    const Case cases[] = {
        {"header value with a line break", HttpRequest::Get(server.Url(), {{"sign", "x\r\nX-Injected: 1"}}),
         "header \"sign\" has a line break"},
        {"header name with a colon", HttpRequest::Get(server.Url(), {{"a:b", "1"}}), "header name \"a:b\""},
        {"empty header name", HttpRequest::Get(server.Url(), {{"", "1"}}), "header name \"\""},
        {"file address", HttpRequest::Get("file:///etc/passwd"), "is not http:// or https://"},
        {"address with a line break", HttpRequest::Get(server.Url("/a\r\nHost: evil")), "control character"},
        {"other method", with(HttpRequest::Get(server.Url()), [](HttpRequest& r) { r.method = "DELETE"; }),
         "method \"DELETE\""},
        {"no time-out", with(HttpRequest::Get(server.Url()), [](HttpRequest& r) { r.timeout = 0ms; }),
         "time-out"},
    };
    for (const auto& c : cases) {
        auto response = Http::Send(c.request);
        EXPECT_EQ(response.outcome, HttpOutcome::InvalidRequest) << c.what;
        EXPECT_NE(response.error.find(c.error), std::string::npos) << c.what << ": " << response.error;
    }
    // The server would have answered 200 to anything, so an empty list shows that the requests
    // were stopped before they were sent.
    EXPECT_TRUE(server.Requests().empty());
}

TEST(Http, AsyncCompletionRunsWhereTheQueueIsDrained) {
    LocalHttpServer server(
        [](const ReceivedRequest& r) { return LocalHttpServer::Reply(200, "echo " + r.target); });
    engine::MainThreadQueue queue;
    Http http;
    std::vector<std::string> bodies;
    std::thread::id ranOn;
    for (const char* path : {"/one", "/two"})
        http.SendAsync(HttpRequest::Get(server.Url(path)), queue, [&](engine::HttpResponse r) {
            // No lock is needed for `bodies`, since the completions run inside Drain on the test's
            // own thread. The last check confirms that thread.
            ranOn = std::this_thread::get_id();
            bodies.push_back(r.body);
        });
    // The two answers may arrive apart and need more than one drain. The loop also ends when a
    // drain gives up, and the size check then fails.
    while (bodies.size() < 2u && DrainUntilSomethingRuns(queue) > 0) {
    }
    ASSERT_EQ(bodies.size(), 2u);
    // The requests run side by side and may finish in either order.
    std::sort(bodies.begin(), bodies.end());
    EXPECT_EQ(bodies[0], "echo /one");
    EXPECT_EQ(bodies[1], "echo /two");
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(Http, DestroyingTheClientAbortsRunningRequestsWithoutCallingBack) {
    LocalHttpServer server([](const ReceivedRequest&) { return std::nullopt; });
    engine::MainThreadQueue queue;
    // Captured by copy, so a callback that came after the block would still find a live counter
    // and be counted.
    auto called = std::make_shared<std::atomic<int>>(0);
    {
        // The inner block destroys the client while the queue and the server still exist.
        Http http;
        HttpRequest request = HttpRequest::Get(server.Url());
        // Far longer than the wait below, which sleeps for about 5 seconds in all, so that
        // destruction ends the requests and not their time-out.
        request.timeout = 60s;
        http.SendAsync(request, queue, [called](engine::HttpResponse) { ++*called; });
        http.SendAsync(request, [called](engine::HttpResponse) { ++*called; });
        // The test server takes one connection at a time: the first request reaching it is enough.
        for (int i = 0; i < 1000 && server.Requests().empty(); ++i)
            std::this_thread::sleep_for(5ms);
        // Both requests count as running, even if the server has seen just one of them.
        EXPECT_EQ(http.Running(), 2u);
    }
    // Runs whatever the client may have posted before it went away; a completion left in the queue
    // would be counted here.
    queue.Drain();
    EXPECT_EQ(*called, 0);
}

TEST(MainThreadQueue, RunsInPostingOrderAndKeepsLatePostsForTheNextDrain) {
    engine::MainThreadQueue queue;
    std::vector<int> order;
    queue.Post([&] { order.push_back(1); });
    queue.Post([&] {
        order.push_back(2);
        // Posted while the queue is being drained, so it waits for the next drain. An item that
        // posts again can thus not keep a single drain going forever.
        queue.Post([&] { order.push_back(4); });
    });
    queue.Post([&] { order.push_back(3); });
    EXPECT_EQ(queue.Drain(), 3u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.Pending(), 1u);
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(order.back(), 4);
    EXPECT_EQ(queue.Drain(), 0u);
}

TEST(MainThreadQueue, AThrowingItemIsLoggedAndTheRestStillRun) {
    auto log = std::make_shared<engine::LogCapture>();
    engine::Log::AddSink(log);
    engine::MainThreadQueue queue;
    int ran = 0;
    queue.Post([] { throw engine::Error("listener broke"); });
    queue.Post([&] { ++ran; });
    queue.Drain();
    // The sink is registered with the global log, so it is taken out before the checks. The shared
    // pointer keeps the captured lines readable.
    engine::Log::RemoveSink(log);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "listener broke"));
}

TEST(MainThreadQueue, PostsFromManyThreadsAllArriveInEachThreadsOrder) {
    engine::MainThreadQueue queue;
    std::vector<std::pair<int, int>> seen;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&queue, &seen, t] {
            for (int i = 0; i < 500; ++i)
                queue.Post([&seen, t, i] { seen.emplace_back(t, i); });
        });
    // All threads are joined first, so the single drain below finds all 4 × 500 items. `seen` is
    // filled by that drain on this thread and needs no lock.
    for (auto& thread : threads)
        thread.join();
    queue.Drain();
    ASSERT_EQ(seen.size(), 2000u);
    // `next[t]` is the number expected next from thread t. The threads may interleave: (2,0),
    // (0,0), (2,1) passes, but (2,1) before (2,0) fails.
    int next[4] = {0, 0, 0, 0};
    for (auto [t, i] : seen)
        EXPECT_EQ(i, next[t]++);
}

}  // namespace
