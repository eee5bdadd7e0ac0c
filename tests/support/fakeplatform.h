#pragma once
// Fakes of the platform services for tests: they record what was asked of them and answer
// as the test has set them up, touching no process, socket or folder of the machine.
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/textcase.h"
#include "platform/closesignal.h"
#include "platform/folders.h"
#include "platform/programstarter.h"
#include "platform/registrystore.h"

namespace nvq::testing {

// Records every start; each succeeds unless the program was named in fail().
class FakeProgramStarter : public platform::ProgramStarter {
 public:
  struct Call {
    std::string program;
    std::vector<std::string> arguments;
  };

  platform::StartResult start(const std::string& program, const std::vector<std::string>& arguments) override {
    calls_.push_back({program, arguments});
    return canStart(program);
  }

  // Answers as start() would, and records nothing: nothing is started.
  platform::StartResult canStart(const std::string& program) const override {
    platform::StartResult r;
    if (auto it = failures_.find(program); it != failures_.end()) {
      r.error = it->second;
      r.reason = std::strerror(it->second);
    } else {
      r.started = true;
    }
    return r;
  }

  // Starting `program` (exactly as the caller names it) fails with `error`.
  FakeProgramStarter& fail(const std::string& program, int error = ENOENT) {
    failures_[program] = error;
    return *this;
  }
  const std::vector<Call>& calls() const { return calls_; }

 private:
  std::map<std::string, int> failures_;
  std::vector<Call> calls_;
};

class FakeCloseSignalSender : public platform::CloseSignalSender {
 public:
  explicit FakeCloseSignalSender(platform::CloseSignalResult answer = platform::CloseSignalResult::Delivered)
      : answer_(answer) {}
  platform::CloseSignalResult sendAltF9(const std::string& titlePrefix) override {
    sent_.push_back(titlePrefix);
    return answer_;
  }
  const std::vector<std::string>& sent() const { return sent_; }

 private:
  platform::CloseSignalResult answer_;
  std::vector<std::string> sent_;
};

// Folders fixed by the test, each given with its trailing "/".
class FakeFolders : public platform::Folders {
 public:
  std::string program, config, desktop, startMenu;
  std::string programFolder() const override { return program; }
  std::string configFolder() const override { return config; }
  std::string desktopFolder() const override { return desktop; }
  std::string startMenuFolder() const override { return startMenu; }
};

// The registry in memory; keys compared without regard to case, as the real store does.
class MemoryRegistryStore : public platform::RegistryStore {
 public:
  bool createKey(const std::string& keyPath) override {
    if (keyPath.empty()) return false;
    std::string k = asciiLowerCase(keyPath);
    for (std::size_t i = 0; i <= k.size(); ++i)
      if (i == k.size() || k[i] == '\\') keys_.insert(k.substr(0, i));
    return true;
  }
  bool setValue(const std::string& keyPath, const std::string& name, const std::string& value) override {
    if (!keys_.count(asciiLowerCase(keyPath))) return false;
    values_[{asciiLowerCase(keyPath), asciiLowerCase(name)}] = value;
    return true;
  }
  std::optional<std::string> value(const std::string& keyPath, const std::string& name) const override {
    auto it = values_.find({asciiLowerCase(keyPath), asciiLowerCase(name)});
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  bool keyExists(const std::string& keyPath) const override { return keys_.count(asciiLowerCase(keyPath)) > 0; }

 private:
  std::set<std::string> keys_;
  std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace nvq::testing
