/*
 * Launches a program from KORV_BIN_DIR as a child process and reads its standard output through a
 * pipe until the first newline, which tells that it is listening and on which port. The
 * constructor blocks for that line; a failed step leaves a message in error() and port() at 0, so
 * error() comes before Url(). The destructor ends the child.
 */
#pragma once
// The loopback stand-ins of tools/ (korvalune-web, korvalune-sntp) started by a test.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace korvtest {

// A stand-in server as a child process on the port it picked ("listening on 127.0.0.1:N").
class StandInServer {
 public:
  StandInServer(const std::string& program, std::vector<std::string> args) {
    const std::string exe = std::string(KORV_BIN_DIR) + "/" + program;
    if (!std::filesystem::exists(exe)) {
      error_ = exe + " is not built";
      return;
    }
    // Done before argv is filled, because argv points into these strings and an insert would move
    // them.
    args.insert(args.begin(), {exe, "--port", "0"});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) {
      error_ = "pipe failed";
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int rc = ::posix_spawn(&pid_, exe.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (rc != 0) {
      // posix_spawn leaves the pid unspecified on failure; -1 keeps the destructor from signalling
      // it.
      pid_ = -1;
      ::close(out[0]);
      error_ = "spawn failed";
      return;
    }
    std::string line;
    pollfd p{out[0], POLLIN, 0};
    // Only a guard against a hang: a sanitizer build on a loaded machine starts slowly.
    while (line.find('\n') == std::string::npos && ::poll(&p, 1, 120000) > 0) {
      char buf[128];
      const ssize_t n = ::read(out[0], buf, sizeof buf);
      if (n <= 0) break;
      line.append(buf, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    const auto colon = line.rfind(':');
    // pid_ stays set here, so the destructor still stops a child that printed something else or
    // nothing.
    if (line.rfind("listening on 127.0.0.1:", 0) != 0 || colon == std::string::npos) {
      error_ = program + " did not start: \"" + line + "\"";
      return;
    }
    port_ = std::stoi(line.substr(colon + 1));
  }
  ~StandInServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      // Waiting reaps the child, so no zombie stays behind.
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }
  // A copy would signal and wait for the same pid twice.
  StandInServer(const StandInServer&) = delete;
  StandInServer& operator=(const StandInServer&) = delete;
  int port() const { return port_; }
  const std::string& error() const { return error_; }
  std::string Url(const std::string& path = "") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
  std::string error_;
};

}  // namespace korvtest
