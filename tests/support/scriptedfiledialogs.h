#pragma once
// A FileDialogs fake for tests: each expected dialog (open or save) gives a scripted answer
// and the request is recorded. A dialog that was not expected, or an expectation left unmet
// when the fake goes away, fails the test.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "common/filedialogs.h"

namespace nvq::testing {

class ScriptedFileDialogs : public FileDialogs {
 public:
  enum class Kind { Open, Save };
  struct Shown {
    Kind kind;
    FileDialogRequest request;
  };

  ~ScriptedFileDialogs() override {
    for (const auto& e : expected_)
      ADD_FAILURE() << "expected " << (e.kind == Kind::Open ? "open" : "save") << " dialog never shown";
  }

  // The next dialog is an open dialog answered with the path; no value = Cancel.
  ScriptedFileDialogs& expectOpen(std::optional<std::string> path) {
    expected_.push_back({Kind::Open, std::move(path), false});
    return *this;
  }
  // The next dialog is an open dialog; the user takes the file it starts with.
  ScriptedFileDialogs& expectOpenAcceptingItsFile() {
    expected_.push_back({Kind::Open, std::nullopt, true});
    return *this;
  }
  ScriptedFileDialogs& expectSave(std::optional<std::string> path) {
    expected_.push_back({Kind::Save, std::move(path), false});
    return *this;
  }

  std::optional<std::string> openFile(const FileDialogRequest& r) override { return answer(Kind::Open, r); }
  std::optional<std::string> saveFile(const FileDialogRequest& r) override { return answer(Kind::Save, r); }

  const std::vector<Shown>& shown() const { return shown_; }
  bool allShown() const { return expected_.empty(); }

 private:
  struct Expected {
    Kind kind;
    std::optional<std::string> path;
    bool takeItsFile;
  };

  std::optional<std::string> answer(Kind kind, const FileDialogRequest& r) {
    shown_.push_back({kind, r});
    if (expected_.empty() || expected_.front().kind != kind) {
      ADD_FAILURE() << "unexpected " << (kind == Kind::Open ? "open" : "save") << " dialog \"" << r.title << "\"";
      return std::nullopt;
    }
    Expected e = expected_.front();
    expected_.pop_front();
    if (e.takeItsFile) return r.fileName.empty() ? std::nullopt : std::optional<std::string>(r.fileName);
    return e.path;
  }

  std::deque<Expected> expected_;
  std::vector<Shown> shown_;
};

}  // namespace nvq::testing
