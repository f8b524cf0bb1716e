// korvalune-web: a loopback HTTP server standing in for the game's web peers (the coupon
// endpoint, the spreadsheet export, the promotion file store), for tests and by hand.
//
//   korvalune-web --port N [--root DIR] [--coupons FILE] [--log FILE]
//
// --port 0 picks a free port; once listening it prints "listening on 127.0.0.1:<port>".
// Every request is appended to --log as one JSON line: method, path, query, headers, body.
//
//   GET  /<path>                  the file DIR/<path> (no "..", no hidden names), else 404
//   POST /coupon                  the coupon endpoint over the table in --coupons (below)
//   *    /hostile/status/<code>   that status with a short text body
//   *    /hostile/slow/<ms>       waits, then {"result":"success","reward":"1"}
//   *    /hostile/silent          never answers (holds the connection until the client goes)
//   *    /hostile/huge/<mb>       that many MiB of JSON-looking text, chunked
//   *    /hostile/chunked         a small valid coupon reply sent in many chunks
//   *    /hostile/raw             control characters and bytes that are not UTF-8
//   *    /hostile/redirect/<code>?to=URL   a redirect of that status to URL
//   *    /reply/<name>            the bytes of DIR/replies/<name> as application/json
//
// The coupon table: {"salt": "...", "coupons": {"CODE": {"result": "success", "reward": "5",
// "uses": 1}}}. The hash is checked first (SHA-256 hex of userId + coupon + appId + salt);
// a code not in the table is "not_found"; an entry with "uses" answers "already_used" once
// the same user has had a success, or "sold_out" once that many users have.
#include <httplib.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "engine/crypto/Crypto.h"

namespace {

namespace fs = std::filesystem;

std::atomic<bool> g_stopping{false};

struct Coupon {
  std::string result = "success";
  std::string reward = "0";
  int uses = 0;  // 0: any number of users
  std::set<std::string> usedBy;
};

struct State {
  fs::path root;
  std::string salt;
  std::map<std::string, Coupon> coupons;
  std::mutex mutex;
  std::FILE* log = nullptr;
};

int Usage(const std::string& why) {
  std::fprintf(stderr,
               "korvalune-web: %s\n"
               "usage: korvalune-web --port N [--root DIR] [--coupons FILE] [--log FILE]\n",
               why.c_str());
  return 2;
}

bool ParseInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

void Log(State& s, const httplib::Request& req) {
  if (!s.log) return;
  nlohmann::json line;
  line["method"] = req.method;
  line["path"] = req.path;
  nlohmann::json query = nlohmann::json::object();
  for (const auto& [k, v] : req.params) query[k] = v;
  line["query"] = query;
  nlohmann::json headers = nlohmann::json::object();
  for (const auto& [k, v] : req.headers) headers[k] = v;
  line["headers"] = headers;
  line["body"] = req.body;
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  std::lock_guard lock(s.mutex);
  std::fprintf(s.log, "%s\n", text.c_str());
  std::fflush(s.log);
}

bool LoadCoupons(State& s, const std::string& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file;
    return false;
  }
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object() || !j.contains("coupons") || !j["coupons"].is_object()) {
    error = file + " is not a coupon table";
    return false;
  }
  s.salt = j.value("salt", "");
  for (const auto& [code, entry] : j["coupons"].items()) {
    Coupon c;
    c.result = entry.value("result", "success");
    c.reward = entry.value("reward", "0");
    c.uses = entry.value("uses", 0);
    s.coupons[code] = std::move(c);
  }
  return true;
}

std::string CouponReply(State& s, const httplib::Request& req) {
  nlohmann::json j = nlohmann::json::parse(req.body, nullptr, false);
  auto text = [&](const char* key) {
    return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : std::string();
  };
  nlohmann::json reply;
  if (!j.is_object()) {
    reply["result"] = "invalid_request";
    return reply.dump();
  }
  const std::string user = text("userId"), code = text("coupon"), app = text("appId");
  const std::string expected = engine::crypto::ToHex(engine::crypto::Sha256(user + code + app + s.salt));
  if (text("hash") != expected) {
    reply["result"] = "invalid_hash";
    return reply.dump();
  }
  std::lock_guard lock(s.mutex);
  auto it = s.coupons.find(code);
  if (it == s.coupons.end()) {
    reply["result"] = "not_found";
    return reply.dump();
  }
  Coupon& c = it->second;
  if (c.result != "success") {
    reply["result"] = c.result;
  } else if (c.usedBy.count(user)) {
    reply["result"] = "already_used";
  } else if (c.uses > 0 && static_cast<int>(c.usedBy.size()) >= c.uses) {
    reply["result"] = "sold_out";
  } else {
    c.usedBy.insert(user);
    reply["result"] = "success";
    reply["reward"] = c.reward;
  }
  return reply.dump();
}

// A request path as a file below root: no "..", no hidden or empty parts.
bool FileBelow(const fs::path& root, const std::string& path, fs::path& out) {
  if (root.empty() || path.empty() || path[0] != '/') return false;
  fs::path p = root;
  std::stringstream parts(path.substr(1));
  std::string part;
  while (std::getline(parts, part, '/')) {
    if (part.empty() || part[0] == '.' || part.find('\\') != std::string::npos) return false;
    p /= part;
  }
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return false;
  out = p;
  return true;
}

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Hostile(State& s, const httplib::Request& req, httplib::Response& res) {
  const std::string what = req.matches[1];
  const std::string arg = req.matches.size() > 2 ? std::string(req.matches[2]) : std::string();
  int n = 0;
  if (what == "status" && ParseInt(arg, n) && n >= 100 && n <= 599) {
    res.status = n;
    res.set_content("status " + arg, "text/plain");
  } else if (what == "slow" && ParseInt(arg, n) && n >= 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(n));
    res.set_content(R"({"result":"success","reward":"1"})", "application/json");
  } else if (what == "silent") {
    // Holds the connection until the server stops; the client's own time limit ends it.
    while (!g_stopping) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    res.status = 503;
  } else if (what == "huge" && ParseInt(arg, n) && n > 0 && n <= 4096) {
    const std::size_t total = static_cast<std::size_t>(n) << 20;
    res.set_chunked_content_provider("application/json", [total, sent = std::size_t{0}](
                                                              std::size_t, httplib::DataSink& sink) mutable {
      static const std::string block = "{\"result\":\"success\",\"reward\":\"" + std::string(65000, '7');
      if (sent >= total) {
        sink.done();
        return true;
      }
      const std::size_t n = std::min(block.size(), total - sent);
      if (!sink.write(block.data(), n)) return false;
      sent += n;
      return true;
    });
  } else if (what == "chunked") {
    res.set_chunked_content_provider("application/json", [i = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
      static const std::string body = R"({"result":"success","reward":"7"})";
      if (i >= body.size()) {
        sink.done();
        return true;
      }
      sink.write(body.data() + i, 1);
      ++i;
      return true;
    });
  } else if (what == "raw") {
    std::string bytes = "\x1b[31m{\"result\":\r\n\"\xff\xfe\xc0\xaf\"\x00\x07";
    bytes += std::string("\0\x01\x02\x80\x81", 5);
    res.set_content(bytes, "application/octet-stream");
  } else if (what == "redirect" && ParseInt(arg, n) && n >= 300 && n < 400 && req.has_param("to")) {
    res.status = n;
    res.set_header("Location", req.get_param_value("to"));
  } else {
    res.status = 400;
    res.set_content("no such hostile behaviour", "text/plain");
  }
}

}  // namespace

int main(int argc, char** argv) {
  State s;
  int port = -1;
  std::string couponFile, logFile;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--port" && hasValue) {
      if (!ParseInt(argv[++i], port) || port < 0 || port > 65535) return Usage("--port needs 0 to 65535");
    } else if (a == "--root" && hasValue) {
      s.root = argv[++i];
    } else if (a == "--coupons" && hasValue) {
      couponFile = argv[++i];
    } else if (a == "--log" && hasValue) {
      logFile = argv[++i];
    } else {
      return Usage("unknown argument " + a);
    }
  }
  if (port < 0) return Usage("--port is required");
  if (!couponFile.empty()) {
    std::string error;
    if (!LoadCoupons(s, couponFile, error)) return Usage(error);
  }
  if (!logFile.empty()) {
    s.log = std::fopen(logFile.c_str(), "a");
    if (!s.log) return Usage("cannot write " + logFile);
  }

  // A test that dies without stopping its server takes the server with it.
  const pid_t parent = getppid();
  prctl(PR_SET_PDEATHSIG, SIGTERM);
  if (getppid() != parent) return 0;

  // The signals go to one thread that stops the server; handlers never run on the others.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  httplib::Server server;
  server.set_payload_max_length(1u << 20);
  server.Post("/coupon", [&](const httplib::Request& req, httplib::Response& res) {
    Log(s, req);
    res.set_content(CouponReply(s, req), "application/json");
  });
  auto hostile = [&](const httplib::Request& req, httplib::Response& res) {
    Log(s, req);
    Hostile(s, req, res);
  };
  for (const char* pattern : {R"(/hostile/([a-z]+)/?([0-9]*))"}) {
    server.Get(pattern, hostile);
    server.Post(pattern, hostile);
  }
  auto canned = [&](const httplib::Request& req, httplib::Response& res) {
    Log(s, req);
    fs::path file;
    if (!FileBelow(s.root, "/replies/" + std::string(req.matches[1]), file)) {
      res.status = 404;
      return;
    }
    res.set_content(ReadAll(file), "application/json");
  };
  server.Get(R"(/reply/([A-Za-z0-9_.-]+))", canned);
  server.Post(R"(/reply/([A-Za-z0-9_.-]+))", canned);
  server.Get(R"(/.*)", [&](const httplib::Request& req, httplib::Response& res) {
    Log(s, req);
    fs::path file;
    if (!FileBelow(s.root, req.path, file)) {
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    }
    res.set_content(ReadAll(file), "application/octet-stream");
  });
  server.Post(R"(/.*)", [&](const httplib::Request& req, httplib::Response& res) {
    Log(s, req);
    res.status = 404;
  });

  const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1") : (server.bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound <= 0) {
    std::fprintf(stderr, "korvalune-web: cannot listen on 127.0.0.1:%d\n", port);
    return 1;
  }
  std::thread stopper([&] {
    int sig = 0;
    sigwait(&signals, &sig);
    g_stopping = true;
    server.stop();
  });
  std::printf("listening on 127.0.0.1:%d\n", bound);
  std::fflush(stdout);
  server.listen_after_bind();
  if (!g_stopping) {
    // listen ended on its own; let the stopper go.
    g_stopping = true;
    pthread_kill(stopper.native_handle(), SIGTERM);
  }
  stopper.join();
  if (s.log) std::fclose(s.log);
  return 0;
}
