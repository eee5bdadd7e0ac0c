#pragma once
// Message boxes and input boxes, the only modal windows besides the file dialogs. Every
// window and the calculation ask through this interface, so tests can script the answers.
// Texts use CR for a line break and CR CR for a blank line, as the messages are written.
#include <optional>
#include <string>

namespace nvq {

enum class Buttons { OK, OKCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { OK, Cancel, Yes, No, Retry, Abort, Ignore };

struct Message {
  std::string text;
  Buttons buttons = Buttons::OK;
  Icon icon = Icon::None;
  // 1 for the first button, 2 for the second, 3 for the third.
  int defaultButton = 1;
  // Empty: the program's title ("Norvane 2006" for the main program).
  std::string title;
};

struct InputRequest {
  std::string prompt;
  std::string title;  // empty: the program's title
  std::string defaultText;
  bool masked = false;  // for passwords: what is typed is not shown
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual Answer messageBox(const Message& m) = 0;
  // The text entered, or no value when the user cancelled (told apart from an empty answer).
  virtual std::optional<std::string> inputBox(const InputRequest& r) = 0;

  // The title shown when a message names none.
  void setProgramTitle(std::string t) { programTitle_ = std::move(t); }
  const std::string& programTitle() const { return programTitle_; }

  // Shorthands.
  Answer message(const std::string& text, Buttons b = Buttons::OK, Icon i = Icon::None,
                 int defaultButton = 1, const std::string& title = {}) {
    return messageBox(Message{text, b, i, defaultButton, title});
  }
  // A destructive question: Yes/No, No the default, the critical-stop icon.
  bool confirmDestructive(const std::string& text, const std::string& title = {}) {
    return messageBox(Message{text, Buttons::YesNo, Icon::Critical, 2, title}) == Answer::Yes;
  }

 protected:
  std::string titleFor(const std::string& requested) const {
    return requested.empty() ? programTitle_ : requested;
  }

 private:
  std::string programTitle_ = "Norvane 2006";
};

}  // namespace nvq
