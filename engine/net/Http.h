#pragma once
// Asynchronous HTTP GET/POST on one background thread; results are collected on the main thread.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpOptions {
  long timeoutMs = 15000;                // whole request, connect included
  std::size_t maxBodyBytes = 8u << 20;   // a longer reply fails with an error
  std::vector<std::pair<std::string, std::string>> headers = {};
  // GET only (a POST is never sent on), http(s) targets only, never from https to http, at most 5.
  bool followRedirects = true;
};

namespace detail {
struct HttpState;
}

// Handle of one request. Its fields change only inside Http::Poll on the main thread.
class HttpRequest {
 public:
  HttpRequest() = default;
  bool Valid() const { return state_ != nullptr; }
  int Id() const;
  bool IsDone() const;
  bool Ok() const;                  // done, no transport error, status 200..299
  long Status() const;              // HTTP status; 0 when no reply arrived
  const std::string& Body() const;  // empty until done
  const std::string& Error() const; // transport or policy error; "" when a reply arrived

 private:
  friend class Http;
  explicit HttpRequest(std::shared_ptr<detail::HttpState> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::HttpState> state_;
};

class Http {
 public:
  using Callback = std::function<void(const HttpRequest&)>;
  // A URL that is not http:// or https:// completes at the next Poll with an error.
  static HttpRequest Get(const std::string& url, const HttpOptions& options = {}, Callback done = {});
  static HttpRequest Post(const std::string& url, std::string body, std::string contentType,
                          const HttpOptions& options = {}, Callback done = {});
  // Main thread, once a frame: finishes completed requests and runs their callbacks. Returns how many.
  static int Poll();
  static int Pending();
  // Blocks until no request is still on the network (each ends by its own timeout), so a
  // headless run can hold its clock while a reply is outstanding. True when settled within
  // maxMs; completions still wait for Poll.
  static bool WaitSettled(long maxMs);
  // Abandons unfinished requests and stops the thread (tests, quit).
  static void Shutdown();
};

}  // namespace engine
