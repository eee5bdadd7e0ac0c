#pragma once
// A Dialogs fake for tests: each expected dialog is named by a piece of its text and gives
// a scripted answer. A dialog that was not expected, or an expectation left unmet when the
// fake goes away, fails the test.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "common/dialogs.h"

namespace nvq::testing {

class ScriptedDialogs : public Dialogs {
 public:
  struct Shown {
    bool input;
    std::string text;
    std::string title;
    Buttons buttons;
    Icon icon;
    int defaultButton;
    bool masked;
    std::string defaultText;  // of an input box
  };

  ~ScriptedDialogs() override {
    for (const auto& e : expected_)
      ADD_FAILURE() << "expected dialog never shown: \"" << e.textPart << "\"";
  }

  // The next dialog must contain textPart and is answered with `answer`.
  ScriptedDialogs& expectMessage(std::string textPart, Answer answer = Answer::OK) {
    expected_.push_back({false, std::move(textPart), answer, {}, false});
    return *this;
  }
  // The next dialog must be an input box whose prompt contains textPart; no value = Cancel.
  ScriptedDialogs& expectInput(std::string textPart, std::optional<std::string> reply) {
    expected_.push_back({true, std::move(textPart), Answer::OK, std::move(reply), reply.has_value()});
    return *this;
  }

  Answer messageBox(const Message& m) override {
    shown_.push_back({false, m.text, titleFor(m.title), m.buttons, m.icon, m.defaultButton, false, {}});
    if (expected_.empty() || expected_.front().input ||
        m.text.find(expected_.front().textPart) == std::string::npos) {
      ADD_FAILURE() << "unexpected message box: \"" << m.text << "\""
                    << (expected_.empty() ? std::string() : " (expected \"" + expected_.front().textPart + "\")");
      return m.buttons == Buttons::OK ? Answer::OK : Answer::Cancel;
    }
    Answer a = expected_.front().answer;
    expected_.pop_front();
    return a;
  }

  std::optional<std::string> inputBox(const InputRequest& r) override {
    shown_.push_back({true, r.prompt, titleFor(r.title), Buttons::OKCancel, Icon::None, 1, r.masked, r.defaultText});
    if (expected_.empty() || !expected_.front().input ||
        r.prompt.find(expected_.front().textPart) == std::string::npos) {
      ADD_FAILURE() << "unexpected input box: \"" << r.prompt << "\"";
      return std::nullopt;
    }
    auto reply = expected_.front().reply;
    expected_.pop_front();
    return reply;
  }

  const std::vector<Shown>& shown() const { return shown_; }
  bool allShown() const { return expected_.empty(); }

 private:
  struct Expected {
    bool input;
    std::string textPart;
    Answer answer;
    std::optional<std::string> reply;
    bool hasReply;
  };
  std::deque<Expected> expected_;
  std::vector<Shown> shown_;
};

}  // namespace nvq::testing
