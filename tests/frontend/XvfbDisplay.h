#pragma once
// A display for the window tests: the one in DISPLAY when it answers, otherwise a private
// Xvfb started for this process (ready once it writes its display number), otherwise none
// and the tests skip.
#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "frontend/LeakCheck.h"

namespace testsupport {

class XvfbDisplay {
 public:
  // True when SDL can open windows with OpenGL on some display.
  static bool Ensure() {
    static const bool ok = Start();
    return ok;
  }

 private:
  static bool Works() {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    SDL_Window* w = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    bool ok = false;
    if (w) {
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
      if (SDL_GLContext c = SDL_GL_CreateContext(w)) {
        ok = true;
        SDL_GL_DeleteContext(c);
      }
      SDL_DestroyWindow(w);
    }
    frontend::KeepDriversLoaded();  // the leak check must still be able to name the driver
    SDL_Quit();
    return ok;
  }

  static bool Start() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (const char* d = std::getenv("DISPLAY"); d && *d && Works()) return true;
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
      close(fds[0]);
      const int devnull = open("/dev/null", O_WRONLY);
      if (devnull >= 0) {
        dup2(devnull, 1);
        dup2(devnull, 2);
      }
      const std::string fd = std::to_string(fds[1]);
      // -noreset: by default the server resets when its last client leaves, and a test that
      // connects again while it does (each probe and window closes its connection) is refused.
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
             "-noreset", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    // Xvfb writes the display number once it accepts clients; EOF means it failed.
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number.push_back(c);
    close(fds[0]);
    if (number.empty()) {
      waitpid(pid, nullptr, 0);
      return false;
    }
    server() = pid;
    std::atexit([] {
      if (server() > 0) {
        kill(server(), SIGTERM);
        waitpid(server(), nullptr, 0);
      }
    });
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return Works();
  }

  static pid_t& server() {
    static pid_t pid = 0;
    return pid;
  }
};

}  // namespace testsupport
