#pragma once
// Instruction counts from callgrind: they hold while other work loads the machine, where the
// times do not. The benchmark runs its own program again under valgrind with a flag that
// makes it do the counted work between CALLGRIND_TOGGLE_COLLECT marks, and reads the total.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define NVQ_HAVE_CALLGRIND 1
#endif

extern char** environ;

namespace nvq::bench {

// The exit status of a counted run built without valgrind's header.
constexpr int kNoCallgrind = 3;

// The instructions callgrind collected in this program run again with `flag` (and the
// environment given on top of this one's); 0 with `why` set when the run failed.
inline long long countedInstructions(const char* flag, std::string& why,
                                     const std::vector<std::string>& environment = {}) {
  const std::string out = "/tmp/nvq-callgrind." + std::to_string(getpid());
  std::string self(4096, '\0');
  self.resize(std::max<ssize_t>(0, readlink("/proc/self/exe", self.data(), self.size())));
  std::vector<std::string> args = {"valgrind", "-q", "--tool=callgrind", "--collect-atstart=no",
                                   "--callgrind-out-file=" + out, self, flag};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = environment;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  int status = 0;
  if (posix_spawnp(&pid, "valgrind", nullptr, nullptr, argv.data(), envp.data()) != 0 ||
      waitpid(pid, &status, 0) != pid) {
    why = "valgrind could not be started";
    return 0;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    why = WIFEXITED(status) && WEXITSTATUS(status) == kNoCallgrind ? "built without valgrind/callgrind.h"
                                                                     : "the counted work failed";
    std::remove(out.c_str());
    return 0;
  }
  std::ifstream in(out);
  std::string line;
  long long total = -1;
  while (std::getline(in, line))
    if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0) total = std::atoll(line.c_str() + line.find(':') + 1);
  std::remove(out.c_str());
  if (total <= 0) {
    why = "callgrind counted nothing";
    return 0;
  }
  return total;
}

}  // namespace nvq::bench
