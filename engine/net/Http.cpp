/*
 * Runs HTTP transfers on one worker thread through libcurl's multi interface. Get and Post fill a
 * shared HttpState, which Dispatch queues for the worker or, when the URL or a header is refused,
 * puts straight among the finished ones. The worker moves a state from incoming_ through active_
 * to finished_; Http::Poll takes it from there, marks it done and runs its callback. A state's own
 * fields have no lock and rely on being handed between the threads through the locked queues.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {

namespace detail {
struct HttpState {
  int id = 0;
  // Request: written before submission, read by the worker.
  std::string url, method, requestBody, contentType;
  HttpOptions options;
  Http::Callback callback;
  // Result: written by the worker, read on the main thread after Poll hands it over.
  long status = 0;
  std::string body, error;
  bool done = false;  // main thread only
  // Worker-side transfer state.
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  bool tooLarge = false;
};
}  // namespace detail

namespace {

using StatePtr = std::shared_ptr<detail::HttpState>;

const std::string kEmpty;

bool IsHttpUrl(const std::string& url) {
  std::string head = url.substr(0, 8);
  for (auto& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const size_t prefix = head.rfind("https://", 0) == 0 ? 8 : (head.rfind("http://", 0) == 0 ? 7 : 0);
  if (prefix == 0 || url.size() == prefix) return false;
  return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

// A line break or NUL would end the header line early and let the rest become headers of its own.
bool IsHeaderText(const std::string& text) {
  // The explicit length 3 keeps the NUL in the searched set; a plain literal would end before it.
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

bool HeadersAreSafe(const detail::HttpState& s) {
  if (!IsHeaderText(s.contentType)) return false;
  return std::all_of(s.options.headers.begin(), s.options.headers.end(),
                     [](const auto& h) { return IsHeaderText(h.first) && IsHeaderText(h.second); });
}

// libcurl calls this on the worker for each piece of the body. With maxBodyBytes 10 and 8 bytes
// held, a piece of 2 is stored and one of 3 is refused; the short return fails the transfer, and
// tooLarge lets Complete name the cause.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* s = static_cast<detail::HttpState*>(user);
  const size_t n = size * count;
  if (s->body.size() + n > s->options.maxBodyBytes) {
    s->tooLarge = true;
    return 0;  // aborts the transfer
  }
  s->body.append(data, n);
  return n;
}

class Engine {
 public:
  static Engine& Get() {
    static Engine e;
    return e;
  }

  // Starts the worker on the first request, and again after a Shutdown, which leaves thread_
  // empty. The wakeup ends the worker's wait early.
  void Submit(StatePtr s) {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) Start();
    incoming_.push_back(std::move(s));
    ++pending_;
    if (multi_) curl_multi_wakeup(multi_);
  }

  // A request refused before it reached the network completes at the next Poll.
  void Reject(StatePtr s) {
    {
      std::lock_guard lock(mutex_);
      finished_.push_back(std::move(s));
      ++pending_;
    }
    settled_.notify_all();
  }

  std::deque<StatePtr> TakeFinished() {
    std::lock_guard lock(mutex_);
    std::deque<StatePtr> out;
    out.swap(finished_);
    pending_ -= static_cast<int>(out.size());
    return out;
  }

  int Pending() {
    std::lock_guard lock(mutex_);
    return pending_;
  }

  // pending_ also counts finished requests not yet taken, so equality means nothing is left with
  // the worker: at 3 pending and 2 finished it waits for one more. A stop also returns true, and a
  // negative maxMs only checks.
  bool WaitSettled(long maxMs) {
    std::unique_lock lock(mutex_);
    return settled_.wait_for(lock, std::chrono::milliseconds(std::max(maxMs, 0L)),
                             [&] { return stop_ || pending_ == static_cast<int>(finished_.size()); });
  }

  // Joins outside the lock because Loop needs the mutex to see stop_ and to clean up multi_.
  // Requests dropped here never become done and their callbacks never run.
  void Shutdown() {
    std::thread t;
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
      if (multi_) curl_multi_wakeup(multi_);
      t = std::move(thread_);
    }
    settled_.notify_all();
    if (t.joinable()) t.join();
    std::lock_guard lock(mutex_);
    incoming_.clear();
    finished_.clear();
    pending_ = 0;
  }

  ~Engine() { Shutdown(); }

 private:
  Engine() { curl_global_init(CURL_GLOBAL_DEFAULT); }

  void Start() {
    stop_ = false;
    multi_ = curl_multi_init();
    thread_ = std::thread([this] { Loop(); });
  }

  void Begin(const StatePtr& s) {
    CURL* e = curl_easy_init();
    if (!e) {
      s->error = "cannot create a transfer";
      Finish(s);
      return;
    }
    s->easy = e;
    const auto& o = s->options;
    curl_easy_setopt(e, CURLOPT_URL, s->url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect never downgrades https to http, and a POST body is never sent on.
    const bool secure = s->url.size() >= 6 && (s->url[4] == 's' || s->url[4] == 'S');
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, o.followRedirects && s->method == "GET" ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // curl reads a timeout of 0 as no limit, so zero and negative values become 1 ms.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max(o.timeoutMs, 1L));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, std::max(o.timeoutMs, 1L));
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    // curl holds bare pointers into the state; the entry in active_ keeps it alive until the
    // transfer ends.
    curl_easy_setopt(e, CURLOPT_WRITEDATA, s.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, s->errorBuffer);
    curl_easy_setopt(e, CURLOPT_PRIVATE, s.get());
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    for (const auto& [k, v] : o.headers) s->headers = curl_slist_append(s->headers, (k + ": " + v).c_str());
    if (s->method == "POST") {
      if (!s->contentType.empty())
        s->headers = curl_slist_append(s->headers, ("Content-Type: " + s->contentType).c_str());
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      // curl does not copy this buffer, and the explicit size lets the body hold NUL bytes.
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, s->requestBody.data());
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(s->requestBody.size()));
    }
    if (s->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, s->headers);
    active_.push_back(s);
    curl_multi_add_handle(multi_, e);
  }

  // Finds the owning pointer for the bare one curl stored; the copy in s keeps the state alive
  // once it leaves active_. A 404 is still CURLE_OK, so it keeps its status and body, while a
  // failed transfer has status 0 and loses any partial body.
  void Complete(detail::HttpState* raw, CURLcode code) {
    auto it = std::find_if(active_.begin(), active_.end(), [&](const StatePtr& p) { return p.get() == raw; });
    if (it == active_.end()) return;
    StatePtr s = *it;
    active_.erase(it);
    if (code == CURLE_OK) {
      curl_easy_getinfo(s->easy, CURLINFO_RESPONSE_CODE, &s->status);
    } else if (s->tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      s->error = "reply larger than " + std::to_string(s->options.maxBodyBytes) + " bytes";
    } else {
      s->error = s->errorBuffer[0] ? s->errorBuffer : curl_easy_strerror(code);
    }
    if (!s->error.empty()) s->body.clear();
    Finish(s);
  }

  // Releases curl's side before publishing: once the state is in finished_ the main thread may
  // read it, so the worker must not change it afterwards.
  void Finish(const StatePtr& s) {
    if (s->easy) {
      curl_multi_remove_handle(multi_, s->easy);
      curl_easy_cleanup(s->easy);
      s->easy = nullptr;
    }
    curl_slist_free_all(s->headers);
    s->headers = nullptr;
    {
      std::lock_guard lock(mutex_);
      finished_.push_back(s);
    }
    settled_.notify_all();
  }

  void Loop() {
    for (;;) {
      std::deque<StatePtr> fresh;
      {
        std::lock_guard lock(mutex_);
        if (stop_) break;
        // Takes the whole batch so that Begin runs unlocked; Begin can reach Finish, which locks
        // the same mutex.
        fresh.swap(incoming_);
      }
      for (auto& s : fresh) Begin(s);
      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        detail::HttpState* raw = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&raw));
        // The result is passed by value because removing the handle in Finish invalidates msg.
        Complete(raw, msg->data.result);
      }
      // Sleeps until a socket is ready, a transfer times out or Submit wakes us.
      curl_multi_poll(multi_, nullptr, 0, active_.empty() ? 1000 : 100, nullptr);
    }
    for (auto& s : active_) {
      curl_multi_remove_handle(multi_, s->easy);
      curl_easy_cleanup(s->easy);
      s->easy = nullptr;
      curl_slist_free_all(s->headers);
      s->headers = nullptr;
    }
    active_.clear();
    // Submit and Shutdown test multi_ under this lock before waking it, so it must not vanish in
    // between.
    std::lock_guard lock(mutex_);
    curl_multi_cleanup(multi_);
    multi_ = nullptr;
  }

  std::mutex mutex_;
  std::condition_variable settled_;  // a request finished
  std::thread thread_;
  CURLM* multi_ = nullptr;
  bool stop_ = false;
  std::deque<StatePtr> incoming_, finished_;
  std::vector<StatePtr> active_;  // worker thread only
  int pending_ = 0;
};

std::atomic<int> gNextId{1};

}  // namespace

int HttpRequest::Id() const { return state_ ? state_->id : 0; }
bool HttpRequest::IsDone() const { return state_ && state_->done; }
bool HttpRequest::Ok() const {
  return IsDone() && state_->error.empty() && state_->status >= 200 && state_->status < 300;
}
// IsDone gates these getters: until Poll sets the flag, the worker may still be writing the
// fields.
long HttpRequest::Status() const { return IsDone() ? state_->status : 0; }
const std::string& HttpRequest::Body() const { return IsDone() ? state_->body : kEmpty; }
const std::string& HttpRequest::Error() const { return IsDone() ? state_->error : kEmpty; }

namespace {
StatePtr Launch(std::string method, const std::string& url, const HttpOptions& options, Http::Callback done) {
  auto s = std::make_shared<detail::HttpState>();
  s->id = gNextId++;
  s->url = url;
  s->method = std::move(method);
  s->options = options;
  s->callback = std::move(done);
  return s;
}

// Refusals go through the finished queue too, so the callback runs from Poll and not inside Get or
// Post.
void Dispatch(const StatePtr& s) {
  if (!IsHttpUrl(s->url)) {
    s->error = "only http and https links are allowed";
    Engine::Get().Reject(s);
  } else if (!HeadersAreSafe(*s)) {
    s->error = "a header holds a line break or NUL";
    Engine::Get().Reject(s);
  } else {
    Engine::Get().Submit(s);
  }
}
}  // namespace

HttpRequest Http::Get(const std::string& url, const HttpOptions& options, Callback done) {
  StatePtr s = Launch("GET", url, options, std::move(done));
  Dispatch(s);
  return HttpRequest(s);
}

HttpRequest Http::Post(const std::string& url, std::string body, std::string contentType,
                       const HttpOptions& options, Callback done) {
  StatePtr s = Launch("POST", url, options, std::move(done));
  // Must come before Dispatch, which checks contentType and lets the worker read both.
  s->requestBody = std::move(body);
  s->contentType = std::move(contentType);
  Dispatch(s);
  return HttpRequest(s);
}

namespace net_internal {
void RegisterHttpStage();  // HttpStage.cpp: this file's own Engine is the transfer engine
}
namespace {
const bool kHttpStage = (net_internal::RegisterHttpStage(), true);
}  // namespace

// No lock is held while callbacks run, so one may start new requests; those finish in a later
// Poll. Moving the callback out drops its captures right after the call, even if a handle lives
// on.
int Http::Poll() {
  auto done = Engine::Get().TakeFinished();
  for (auto& s : done) {
    s->done = true;
    if (s->callback) {
      auto cb = std::move(s->callback);
      cb(HttpRequest(s));
    }
  }
  return static_cast<int>(done.size());
}

int Http::Pending() { return Engine::Get().Pending(); }

bool Http::WaitSettled(long maxMs) { return Engine::Get().WaitSettled(maxMs); }

void Http::Shutdown() { Engine::Get().Shutdown(); }

}  // namespace engine
