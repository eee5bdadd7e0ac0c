#pragma once
// The desktop the benchmarks measure on, as the journeys set it up: a private Xvfb (numbered
// by the server itself, so parallel runs never collide) with the openbox window manager.
// Programs started afterwards inherit DISPLAY and QT_QPA_PLATFORM=xcb. A platform named in
// QT_QPA_PLATFORM beforehand (offscreen, or xcb on a display of one's own) is used instead.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace nvq::bench {

class PrivateDesktop {
 public:
  PrivateDesktop() {
    if (std::getenv("QT_QPA_PLATFORM")) return;
    int fds[2];
    if (::pipe(fds) != 0) return;
    const std::string fd = std::to_string(fds[1]);
    server_ = spawn({"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
    ::close(fds[1]);
    std::string number;
    pollfd readable{fds[0], POLLIN, 0};
    char buf[16];
    while (number.find('\n') == std::string::npos && ::poll(&readable, 1, 10000) > 0) {
      ssize_t n = ::read(fds[0], buf, sizeof buf);
      if (n <= 0) break;
      number.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (number.find('\n') == std::string::npos) {
      std::fprintf(stderr, "Xvfb did not start; the benchmarks run offscreen\n");
      setenv("QT_QPA_PLATFORM", "offscreen", 1);
      return;
    }
    setenv("DISPLAY", (":" + number.substr(0, number.find('\n'))).c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    manager_ = spawn({"openbox", "--sm-disable"});
    // The window manager is up once it names its check window on the root.
    for (auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
         std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(std::chrono::milliseconds(50))) {
      if (FILE* p = ::popen("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null", "r")) {
        char line[256] = "";
        const bool up = std::fgets(line, sizeof line, p) && std::string(line).find("window id") != std::string::npos;
        ::pclose(p);
        if (up) return;
      }
    }
    std::fprintf(stderr, "openbox did not start\n");
  }
  ~PrivateDesktop() {
    for (pid_t pid : {manager_, server_})
      if (pid > 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
      }
  }
  PrivateDesktop(const PrivateDesktop&) = delete;
  PrivateDesktop& operator=(const PrivateDesktop&) = delete;

 private:
  static pid_t spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&quiet);
    return pid;
  }
  pid_t server_ = 0, manager_ = 0;
};

}  // namespace nvq::bench
