// The program-folder recovery: what a failed calculation runs. The path the user gives is
// recorded once; after that every failure passes silently.
#include <filesystem>
#include <system_error>

#include "calc/calculator.h"
#include "common/textfile.h"

namespace nvq {

namespace {

namespace fs = std::filesystem;

std::string trimBlanks(const std::string& s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

std::string withSeparator(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

constexpr const char* kPathPrompt =
    "Enter the path to the Norvane below.\r\r"
    "Example:\r"
    "If the xnvq06.EXE and other files are found at\r"
    "F:\\PUBLIC\\WINAPPS\\xnvq06\r"
    " then enter F:\\PUBLIC\\WINAPPS\\xnvq06 below.\r\r";

}  // namespace

void Calculator::network() {
  // The path recorded by an earlier recovery, and the scratch file cleared away.
  bool recovered = false;
  std::string recorded;
  if (auto lines = readTextLines(networkPathFile_); lines && !lines->empty()) {
    recorded = (*lines)[0];
    std::error_code ec;
    fs::path scratch = fs::path(withSeparator(programFolder_)) / "nvqtemp.txt";
    bool present = fs::exists(scratch, ec);
    if (!ec && (!present || fs::remove(scratch, ec))) recovered = !ec;
  }
  if (recovered) {
    mainScreen_.initdir = recorded;
    return;
  }

  // The question alone does not say what is wrong; a missing schedule file is by far the
  // likeliest cause, and the user can put it right once told which files and where.
  if (!scheduleProblem_.empty()) dialogs_.message(scheduleProblem_, Buttons::OK, Icon::Exclamation);
  Answer onNetwork =
      dialogs_.message("ARE YOU ON A NETWORK?", Buttons::YesNo, Icon::None, 1, "Configuration");
  if (onNetwork == Answer::No) {
    dialogs_.message(
        "There is a problem finding critical data files. This could be due to other software "
        "running simultaneously.  Attempting to re-establish program file path...");
  }
  std::optional<std::string> typed =
      dialogs_.inputBox(InputRequest{kPathPrompt, {}, withSeparator(programFolder_), false});
  std::string answer = typed ? trimBlanks(*typed) : std::string();
  if (answer.empty()) {
    dialogs_.message(
        "Unable to find critical files.\rPlease exit the program and reinstall the Norvane.  "
        "Click the 'ABOUT' button on the main screen to contact us if this problem continues.");
    return;
  }
  std::error_code ec;
  fs::path file(networkPathFile_);
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (!writeTextLines(networkPathFile_, {answer})) {
    dialogs_.message("Unable to save a critical file!");
    return;
  }
  mainScreen_.initdir = answer;
}

std::string defaultNetworkPathFile(const platform::Folders& folders) {
  return folders.mapWindowsFixedPath("c:\\xnvqnet06.dat");
}

}  // namespace nvq
