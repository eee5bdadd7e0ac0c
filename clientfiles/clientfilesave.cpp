#include "clientfiles/clientfilesave.h"

#include <filesystem>

#include "common/textfile.h"
#include "clientfiles/clientfile.h"
#include "clientfiles/clientfilereading.h"
#include "clientfiles/clientpassword.h"

namespace nvq {

namespace {

constexpr const char* kNotSaved = "The file has not been saved";

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string trimBlanks(const std::string& s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Asks for the password twice until both entries agree. No value: the save ends.
std::optional<std::string> askNewPassword(Dialogs& dialogs) {
  for (;;) {
    InputRequest first{"Enter a password for this file or press CANCEL to skip the password", {}, {}, true};
    std::optional<std::string> a = dialogs.inputBox(first);
    if (!a || a->empty()) {
      dialogs.message(kNotSaved);
      return std::nullopt;
    }
    InputRequest again{"Enter the password again...", {}, {}, true};
    std::optional<std::string> b = dialogs.inputBox(again);
    if (!b || b->empty()) {
      forgetPassword(*a);
      dialogs.message(kNotSaved);
      return std::nullopt;
    }
    bool same = *a == *b;
    forgetPassword(*b);
    if (same) return a;
    forgetPassword(*a);
    dialogs.message("You typed two different passwords. Please try again.");
  }
}

}  // namespace

std::string clientFileSavePath(const std::string& chosenName, bool* renamed) {
  std::string path = chosenName;
  bool changed = true;
  if (endsWith(path, ".dat"))
    path.replace(path.size() - 4, 4, ".nvq");
  else if (!endsWith(path, ".nvq"))
    path += ".nvq";
  else
    changed = false;
  if (renamed) *renamed = changed;
  return path;
}

SaveResult saveClientFile(const SaveRequest& request, const Caserecord& caserecord,
                          const CalcState& calc, MainScreenState& state, Dialogs& dialogs) {
  SaveResult result;
  std::string name = trimBlanks(request.chosenName);
  if (name.empty()) return result;

  bool renamed = false;
  result.path = clientFileSavePath(name, &renamed);
  state.f2save = result.path;
  if (renamed)
    dialogs.message("The file name will be saved with the extension NVQ.\r\rYour data file has been renamed to " +
                    result.path);

  std::error_code ec;
  bool existed = std::filesystem::exists(result.path, ec);
  if (existed && !dialogs.confirmDestructive("The file " + result.path +
                                                 " aready exists.\r\rAre you absolutely sure you want to overwrite it?",
                                             "Overwrite file?"))
    return result;

  state.password.clear();
  std::string checkValue;
  if (request.passwordOption) {
    std::optional<std::string> password = askNewPassword(dialogs);
    if (!password) return result;
    std::optional<std::string> digest = passwordCheckValue(*password);
    forgetPassword(*password);
    if (!digest) {
      result.outcome = SaveOutcome::Failed;
      result.error = "the password check value could not be made";
    } else {
      checkValue = *digest;
    }
  }

  if (result.outcome != SaveOutcome::Failed) {
    std::string bytes =
        textFileBytes(writeClientFile(caserecord, calc, state, request.showWeekly, checkValue));
    if (bytes.size() > kLargestClientFile) {
      // OPEN A FILE would refuse it: a file that cannot be opened again is no save.
      result.outcome = SaveOutcome::Failed;
      result.error = "The case is too large for a client file: its affidavit lists would make the file larger "
                     "than the program can open again. Shorten the affidavit lists and save again";
    } else if (writeFileBytes(result.path, bytes, &result.error, FileAccess::OwnerOnlyWhenNew)) {
      result.outcome = SaveOutcome::Saved;
    } else {
      result.outcome = SaveOutcome::Failed;
    }
  }

  if (result.outcome == SaveOutcome::Failed) {
    std::string why = result.error.empty() ? "unknown error" : result.error;
    std::string message = "The file " + result.path + " could not be saved.\r\r" + why + ".";
    if (existed) message += "\r\rThe file that was there before is unchanged.";
    dialogs.message(message, Buttons::OK, Icon::Exclamation);
    return result;
  }

  state.f7old = 0;
  if (request.refreshFileList) request.refreshFileList();
  dialogs.message("The file  " + result.path + "  has been saved", Buttons::OK, Icon::None,
                  1, "File Saved Successfully");
  if (request.refreshFileList) request.refreshFileList();
  return result;
}

}  // namespace nvq
