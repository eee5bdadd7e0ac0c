#include "companions/updatecheck.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "common/textfile.h"
#include "common/settingsfiles.h"

namespace nvq::companions {

namespace fs = std::filesystem;

std::optional<std::string> programFolderPath(const std::string& programFolder, const std::string& name) {
  std::string relative = name;
  for (char& c : relative)
    if (c == '\\') c = '/';
  if (relative.empty() || relative.front() == '/') return std::nullopt;
  if (relative.size() >= 2 && relative[1] == ':') return std::nullopt;
  std::size_t start = 0;
  while (start <= relative.size()) {
    std::size_t end = relative.find('/', start);
    if (end == std::string::npos) end = relative.size();
    std::string step = relative.substr(start, end - start);
    if (step == "..") return std::nullopt;
    start = end + 1;
  }
  for (unsigned char c : relative)
    if (c < 0x20) return std::nullopt;
  return inFolder(programFolder, relative);
}

namespace {

// The size as the list writes it: a decimal number, blanks around it allowed.
std::optional<double> listedSize(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::nullopt;
  std::size_t last = text.find_last_not_of(" \t");
  std::string number = text.substr(first, last - first + 1);
  const char* begin = number.c_str();
  char* end = nullptr;
  errno = 0;
  double value = std::strtod(begin, &end);
  if (end == begin || *end != '\0' || errno == ERANGE) return std::nullopt;
  // strtod also reads "inf", "nan" and hexadecimal forms, which no list writes.
  for (char c : number)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+')) return std::nullopt;
  return value;
}

void updaterMissing(UpdateCheckServices& s, const platform::StartResult& why, bool mainProgramRuns) {
  s.dialogs.messageBox(Message{
      std::string("The updater (") + kUpdaterName + ") could not be started: " + why.reason +
          "\r\rIt belongs in the program folder, " + s.programFolder + ".  " +
          (mainProgramRuns ? "Norvane 2006 has not been closed.  " : "") +
          "Please re-install it and check for updates again.",
      Buttons::OK, Icon::Exclamation, 1, {}});
}

}  // namespace

ListComparison compareUpdateList(const std::vector<std::string>& lines, const std::string& programFolder) {
  ListComparison result;
  for (const auto& line : lines) {
    std::size_t sep = line.find("--");
    if (sep == std::string::npos) {
      // The list ends here; nothing below this line is looked at and no update is offered.
      result.outcome = ListComparison::Outcome::Stopped;
      result.reason = line.empty() ? "an empty line" : "a line without \"--\": " + line;
      return result;
    }
    std::string name = line.substr(0, sep);
    result.comparedNames += name;
    auto size = listedSize(line.substr(sep + 2));
    if (!size) {
      result.outcome = ListComparison::Outcome::Stopped;
      result.reason = "a size that is not a number: " + line;
      return result;
    }
    auto path = programFolderPath(programFolder, name);
    if (!path) {
      result.outcome = ListComparison::Outcome::Stopped;
      result.reason = "a name outside the program folder: " + name;
      return result;
    }
    std::error_code ec;
    auto status = fs::status(*path, ec);
    bool differs;
    if (ec || !fs::exists(status)) {
      differs = true;  // a missing file is one to update
    } else if (!fs::is_regular_file(status)) {
      result.outcome = ListComparison::Outcome::Stopped;
      result.reason = "not a file: " + name;
      return result;
    } else {
      auto length = fs::file_size(*path, ec);
      if (ec) {
        result.outcome = ListComparison::Outcome::Stopped;
        result.reason = "cannot read " + name;
        return result;
      }
      differs = static_cast<double>(length) != *size;
    }
    if (differs) {
      result.outcome = ListComparison::Outcome::UpdateAvailable;
      result.differing = name;
      return result;
    }
  }
  result.outcome = ListComparison::Outcome::AllCurrent;
  return result;
}

UpdateCheckOutcome runUpdateCheck(UpdateCheckServices& s, UpdateCheckStatus& status) {
  const std::string localCopy = inFolder(s.programFolder, kFileListName);
  status.Label1 = s.address;
  if (!s.downloader.downloadfile(s.address, localCopy)) {
    status.Label1 = "Failure trying to read filelist - " + status.Label1;
    return UpdateCheckOutcome::DownloadFailed;
  }
  status.Text1 = cp1252ToUtf8(readFileBytes(localCopy).value_or(std::string()));
  status.Label1 = "Success reading filelist - " + status.Label1;

  // A list served with LF line ends is kept with CR LF ends, as every text file here.
  if (repairLineEnds(localCopy) == LineEndRepair::WriteFailed) return UpdateCheckOutcome::ListUnusable;

  auto lines = readTextLines(localCopy);
  if (!lines) return UpdateCheckOutcome::ListUnusable;
  // A final line end leaves no empty entry behind it.
  if (!lines->empty() && lines->back().empty()) lines->pop_back();
  status.Label4.clear();
  ListComparison comparison = compareUpdateList(*lines, s.programFolder);
  status.Label4 = comparison.comparedNames;
  switch (comparison.outcome) {
    case ListComparison::Outcome::Stopped:
      return UpdateCheckOutcome::ListUnusable;
    case ListComparison::Outcome::AllCurrent:
      status.label5Visible = true;
      status.Label5 = " All your files were already current ";
      return UpdateCheckOutcome::AllCurrent;
    case ListComparison::Outcome::UpdateAvailable:
      break;
  }

  Answer answer = s.dialogs.messageBox(Message{
      "An update to the Norvane 2006 is available.\r\n\r\nWould you like to perform an update now?",
      Buttons::YesNo, Icon::None, 1, "Norvane 2006"});
  if (answer != Answer::Yes) return UpdateCheckOutcome::Declined;

  // The close signal cannot be taken back: the main program, perhaps with an unsaved case,
  // is closed only for an updater that will start (named bare, it is found beside the
  // checker, in the program folder).
  if (auto usable = s.starter.canStart(kUpdaterName); !usable) {
    updaterMissing(s, usable, true);
    return UpdateCheckOutcome::UpdaterMissing;
  }
  // The updater runs whether or not the main program was still there to be closed.
  s.closeSignal.sendAltF9("NORVANE");
  auto started = s.starter.start(kUpdaterName);
  if (!started) {
    updaterMissing(s, started, false);
    return UpdateCheckOutcome::UpdaterMissing;
  }
  return UpdateCheckOutcome::UpdaterStarted;
}

}  // namespace nvq::companions
