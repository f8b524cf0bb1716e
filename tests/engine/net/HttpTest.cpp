/*
 * Runs the HTTP client against a real server on the loopback address, started once for the whole
 * suite. Starting a request returns a handle at once, and the request becomes done only inside
 * Http::Poll, so the cases start requests, poll until they finish and then read the handles. The
 * server's handlers run on other threads and share only two atomics with the tests. The last case
 * shuts the client down and then uses it again.
 */
#include "engine/net/Http.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// Everything here is static because gtest builds a new fixture object for each test, while the
// server must outlive them all.
class HttpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = new httplib::Server();
    auto& s = *server_;
    s.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    s.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("nope", "text/plain");
    });
    s.Get("/header", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_header_value("X-Token"), "text/plain");
    });
    s.Get("/injected", [](const httplib::Request& req, httplib::Response& res) {
      // Counts requests that arrive carrying X-Evil, which shows from the server's side whether a
      // header slipped through. Handlers run on server threads, hence the atomic.
      if (req.has_header("X-Evil")) ++injected_;
      res.set_content("reached", "text/plain");
    });
    s.Post("/injected", [](const httplib::Request& req, httplib::Response& res) {
      if (req.has_header("X-Evil")) ++injected_;
      res.set_content("reached", "text/plain");
    });
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      // Joins content type and body with "|", so one comparison checks both.
      res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(5000, 'b'), "text/plain");
    });
    // No length announced: the cap must hold while the body streams in.
    s.Get("/stream", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        // Offers 20 pieces of 1000 bytes, 20000 in all. A failed write means the client has gone,
        // and ends the loop early.
        const std::string piece(1000, 's');
        for (int i = 0; i < 20; ++i)
          if (!sink.write(piece.data(), piece.size())) return false;
        sink.done();
        return true;
      });
    });
    s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      // Waits up to about a second, in steps of 10 ms, so that teardown can cut it short through
      // stopping_.
      for (int i = 0; i < 100 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      res.set_content("late", "text/plain");
    });
    s.Get("/to-ok", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
    s.Get("/to-file", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
    // Status 307 asks for the same method and body to be sent again, so a client that followed it
    // would get its own body back from /echo.
    s.Post("/post-to-echo", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/echo", 307); });
    // Binding happens before the thread starts, so port_ is set before any test builds a URL.
    // Taking any free port keeps parallel runs from colliding.
    port_ = s.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until the server stops, so it needs a thread of its own.
    thread_ = new std::thread([] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  static void TearDownTestSuite() {
    // The order matters: the flag frees slow handlers, the client shuts down, and stop lets the
    // listening thread return. The server is deleted only after the join, because that thread
    // still uses it.
    stopping_ = true;
    Http::Shutdown();
    server_->stop();
    thread_->join();
    delete thread_;
    delete server_;
  }

  static std::string Url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Polls like the frame loop until the request is done (every request ends by its own
  // timeout); the limit only stops a hang, so a loaded machine never fails the test.
  static bool Wait(const HttpRequest& r) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!r.IsDone() && std::chrono::steady_clock::now() < giveUp) {
      Http::Poll();
      // Checks again so that the poll which finished the request is not followed by a needless
      // sleep.
      if (!r.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return r.IsDone();
  }

  static inline httplib::Server* server_ = nullptr;
  static inline std::thread* thread_ = nullptr;
  static inline int port_ = 0;
  static inline std::atomic<bool> stopping_{false};
  static inline std::atomic<int> injected_{0};
};

}  // namespace

TEST_F(HttpTest, GetAndPostDeliverStatusAndBody) {
  const auto mainId = std::this_thread::get_id();
  std::thread::id callbackId;
  int calls = 0;
  HttpRequest ok = Http::Get(Url("/ok"), {}, [&](const HttpRequest& r) {
    // Callbacks run inside Poll on the thread that calls it, so they can change the test's locals
    // without a lock.
    callbackId = std::this_thread::get_id();
    ++calls;
    EXPECT_EQ(r.Body(), "hello");
  });
  // Holds however fast the server answers, because no Poll has run yet.
  EXPECT_FALSE(ok.IsDone());
  EXPECT_EQ(ok.Body(), "");
  // The explicit length of 5 keeps the zero byte and the "b" after it in the body.
  HttpRequest post = Http::Post(Url("/echo"), std::string("a=1\0b", 5), "application/x-www-form-urlencoded");
  HttpRequest missing = Http::Get(Url("/missing"));
  HttpRequest header = Http::Get(Url("/header"), {.headers = {{"X-Token", "t0k"}}});
  EXPECT_NE(ok.Id(), post.Id());

  // Waiting on one request polls for all of them, so the order of the waits does not matter.
  for (const HttpRequest* r : {&ok, &post, &missing, &header}) ASSERT_TRUE(Wait(*r));
  EXPECT_TRUE(ok.Ok());
  EXPECT_EQ(ok.Status(), 200);
  EXPECT_EQ(ok.Body(), "hello");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(callbackId, mainId);
  // 39 is 33 for the content type, 1 for the bar and 5 for the body, zero byte included.
  EXPECT_EQ(post.Body(), std::string("application/x-www-form-urlencoded|a=1\0b", 39));
  // A 404 is a finished exchange: it is not Ok, but its status and body stay readable.
  EXPECT_FALSE(missing.Ok());
  EXPECT_EQ(missing.Status(), 404);
  EXPECT_EQ(missing.Error(), "");
  EXPECT_EQ(missing.Body(), "nope");
  EXPECT_EQ(header.Body(), "t0k");

  HttpRequest redirected = Http::Get(Url("/to-ok"));
  ASSERT_TRUE(Wait(redirected));
  EXPECT_EQ(redirected.Body(), "hello");
}

TEST_F(HttpTest, APostIsNeverSentOnByARedirect) {
  HttpRequest post = Http::Post(Url("/post-to-echo"), "secret body", "text/plain");
  ASSERT_TRUE(Wait(post));
  EXPECT_EQ(post.Status(), 307);
  // Had the redirect been followed, /echo would have returned "text/plain|secret body".
  EXPECT_EQ(post.Body().find("secret body"), std::string::npos);
}

TEST_F(HttpTest, WaitSettledReturnsOnceEveryRequestHasFinished) {
  // The 100 ms limit is far below the second or so that /slow takes, so this request ends by
  // timing out.
  HttpRequest slow = Http::Get(Url("/slow"), {.timeoutMs = 100});
  HttpRequest ok = Http::Get(Url("/ok"));
  ASSERT_TRUE(Http::WaitSettled(120000));  // each ends by its own time limit
  EXPECT_FALSE(slow.IsDone());             // completions still wait for the frame's poll
  // Poll returns how many requests it completed: the timed-out one counts as well as the good one.
  EXPECT_EQ(Http::Poll(), 2);
  EXPECT_TRUE(slow.IsDone());
  EXPECT_FALSE(slow.Ok());
  EXPECT_EQ(ok.Body(), "hello");
  EXPECT_TRUE(Http::WaitSettled(0));  // nothing out: at once
}

TEST_F(HttpTest, ManyRequestsInFlightAllComplete) {
  std::vector<HttpRequest> reqs;
  // Even numbers post their own index and odd ones get /ok, so swapped replies would show: request
  // 4 must read "text/plain|4".
  for (int i = 0; i < 12; ++i) reqs.push_back(i % 2 ? Http::Get(Url("/ok")) : Http::Post(Url("/echo"), std::to_string(i), "text/plain"));
  for (const auto& r : reqs) ASSERT_TRUE(Wait(r));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(reqs[i].Body(), i % 2 ? "hello" : "text/plain|" + std::to_string(i));
  EXPECT_EQ(Http::Pending(), 0);
}

TEST_F(HttpTest, LimitsAndPolicyFailWithAnError) {
  struct Case {
    const char* name;
    // The request starts when its row is built, so all rows run side by side and their waits
    // overlap.
    HttpRequest req;
    const char* error;  // part of Error()
  };
  // /big announces 5000 bytes and /stream announces no length, so the same cap is tested both
  // before and during the body.
  const HttpOptions small{.maxBodyBytes = 1000};
  std::vector<Case> cases;
  cases.push_back({"length over the cap", Http::Get(Url("/big"), small), "larger than 1000"});
  cases.push_back({"stream over the cap", Http::Get(Url("/stream"), small), "larger than 1000"});
  cases.push_back({"timeout", Http::Get(Url("/slow"), {.timeoutMs = 100}), ""});
  cases.push_back({"file scheme", Http::Get("file:///etc/passwd"), "only http and https"});
  cases.push_back({"ftp scheme", Http::Post("ftp://127.0.0.1/x", "", ""), "only http and https"});
  cases.push_back({"no scheme", Http::Get("127.0.0.1/ok"), "only http and https"});
  cases.push_back({"space inside", Http::Get(Url("/ok x")), "only http and https"});
  // The first address is allowed, so the scheme has to be held to the same rule at the redirect's
  // target.
  cases.push_back({"redirect to file", Http::Get(Url("/to-file")), ""});
  // A line break in a header would let the caller's text add headers of its own.
  cases.push_back({"CR LF in a header value",
                   Http::Get(Url("/injected"), {.headers = {{"X-Token", "t\r\nX-Evil: 1"}}}), "header"});
  cases.push_back({"LF in a header name", Http::Get(Url("/injected"), {.headers = {{"X-Evil: 1\nX-Token", "t"}}}),
                   "header"});
  // The length of 3 keeps the zero byte inside the value; a plain literal would end at "t".
  cases.push_back({"NUL in a header value",
                   Http::Get(Url("/injected"), {.headers = {{"X-Token", std::string("t\0x", 3)}}}), "header"});
  // The content type travels as a header too, so the same rule covers it.
  cases.push_back({"CR LF in the content type",
                   Http::Post(Url("/injected"), "a", "text/plain\r\nX-Evil: 1"), "header"});
  for (auto& c : cases) EXPECT_FALSE(c.req.IsDone()) << c.name;  // even a refused link completes only in Poll
  for (auto& c : cases) {
    // Names the row in any failure below, which would otherwise look the same for every case.
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Wait(c.req));
    EXPECT_FALSE(c.req.Ok());
    EXPECT_FALSE(c.req.Error().empty());
    EXPECT_NE(c.req.Error().find(c.error), std::string::npos) << c.req.Error();
    EXPECT_EQ(c.req.Body(), "");
  }
  // Read after all the waits, so it shows that no refused header reached the server on any
  // request.
  EXPECT_EQ(injected_, 0);
  // 5000 bytes pass with the default cap.
  HttpRequest big = Http::Get(Url("/big"));
  ASSERT_TRUE(Wait(big));
  EXPECT_EQ(big.Body().size(), 5000u);
}

TEST_F(HttpTest, UnreachablePeerAndShutdown) {
  // A port held bound but not listening: connecting is refused, and no test running beside
  // this one can take the port meanwhile.
  int closedPort = 0;
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  {
    // The port stays zero, which lets the system pick a free one; getsockname then reads back
    // which it was.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    closedPort = ntohs(a.sin_port);
  }
  HttpRequest r = Http::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/", {.timeoutMs = 2000});
  ASSERT_TRUE(Wait(r));
  ::close(fd);
  // Status 0 means that no response came at all.
  EXPECT_EQ(r.Status(), 0);
  EXPECT_FALSE(r.Error().empty());

  bool called = false;
  // /slow is still waiting when Shutdown comes, so the callback must be dropped. The Poll
  // afterwards shows that nothing was left queued to run it.
  HttpRequest abandoned = Http::Get(Url("/slow"), {}, [&](const HttpRequest&) { called = true; });
  Http::Shutdown();
  Http::Poll();
  EXPECT_FALSE(abandoned.IsDone());
  EXPECT_FALSE(called);
  // Shutdown is not final: the next request brings the client back to work.
  HttpRequest after = Http::Get(Url("/ok"));
  ASSERT_TRUE(Wait(after));
  EXPECT_EQ(after.Body(), "hello");
}
