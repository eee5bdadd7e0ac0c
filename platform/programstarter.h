#pragma once
// Starting another program by path, the way the Windows program started its companions: the
// program runs on its own and is never waited for, but a start that fails (no such file, not
// a program, refused) is known at once, so the caller can show its message.
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace nvq::platform {

struct StartResult {
  bool started = false;
  int error = 0;       // errno of the failure
  std::string reason;  // readable form of the failure, for messages

  explicit operator bool() const { return started; }
  // The classic run-time error number for the failure (53 file not found, 70 permission
  // denied, 75 path or file access error), which the program's messages show.
  int classicErrorNumber() const;
};

class ProgramStarter {
 public:
  virtual ~ProgramStarter() = default;
  // Starts `program` with `arguments`, each passed as one argument exactly as given (no shell
  // ever reads them). A name ending in ".exe" is started without that suffix. A name without
  // "/" is looked for as Windows does: beside the running program, in the current folder,
  // then along PATH.
  virtual StartResult start(const std::string& program,
                            const std::vector<std::string>& arguments = {}) = 0;
  // Whether start() would find `program` as a file it may run, found the same way; nothing
  // is started. For a caller that must not take a step it cannot undo before a start that
  // is bound to fail.
  virtual StartResult canStart(const std::string& program) const = 0;
  // Starts the program as start() does, then watches it for up to `settle`: one that ends
  // within that time with a failing exit status, or by a signal, did not start its work
  // (a desktop opener that finds no program for a file ends so). One still running, or
  // ended with status 0, has started. Without a watch of its own this is start().
  virtual StartResult startAndWatch(const std::string& program, const std::vector<std::string>& arguments,
                                    std::chrono::milliseconds settle) {
    (void)settle;
    return start(program, arguments);
  }
};

// Starts programs as detached processes (a double fork, so no zombie is left). They inherit
// this process's environment (the display, the session bus) and current folder.
class LinuxProgramStarter : public ProgramStarter {
 public:
  StartResult start(const std::string& program,
                    const std::vector<std::string>& arguments = {}) override;
  StartResult canStart(const std::string& program) const override;
  StartResult startAndWatch(const std::string& program, const std::vector<std::string>& arguments,
                            std::chrono::milliseconds settle) override;

  // Changes to the inherited environment for programs started later: a value sets the
  // variable, no value removes it.
  void setEnvironment(const std::string& name, std::optional<std::string> value);

 private:
  StartResult launch(const std::string& program, const std::vector<std::string>& arguments, long settleMs);

  std::map<std::string, std::optional<std::string>> environmentChanges_;
};

// "nvq-help.exe" -> "nvq-help" (any case of ".exe"); other names unchanged.
std::string withoutExeSuffix(const std::string& program);

// The first executable file called `name` in the ":"-separated folders of `searchPath`
// (PATH when none is given). No value when there is none.
std::optional<std::string> findInPath(const std::string& name,
                                      const std::optional<std::string>& searchPath = std::nullopt);

}  // namespace nvq::platform
