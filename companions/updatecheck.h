#pragma once
// The update check: fetch the update file list, compare each listed file's size with the
// file in the program folder, and on the user's word close the main program and start the
// outside updater. The window only shows a notice and runs this one second after it opens.
#include <optional>
#include <string>
#include <vector>

#include "common/dialogs.h"
#include "platform/closesignal.h"
#include "platform/programstarter.h"

namespace nvq::companions {

inline constexpr const char* kUpdateCheckTitle = "2006 Norvane Update Check";
inline constexpr const char* kFileListName = "filelist.htm";
inline constexpr const char* kUpdaterName = "Norvane-Internet-Update";

// Fetches one address into a local file. The file is replaced only by a complete download,
// so a failed one leaves an older copy as it was.
class UpdateListDownloader {
 public:
  virtual ~UpdateListDownloader() = default;
  virtual bool downloadfile(const std::string& address, const std::string& localPath) = 0;
};

// A name from the list as a path inside the program folder: backslashes read as folder
// separators; no value for an absolute path, a drive letter, an empty name or any ".."
// step, since the list comes from outside and must not reach beyond the program folder.
std::optional<std::string> programFolderPath(const std::string& programFolder, const std::string& name);

struct ListComparison {
  enum class Outcome {
    AllCurrent,       // every listed file has its listed size
    UpdateAvailable,  // the first differing or missing file is `differing`
    Stopped,          // a line the list cannot hold (no "--", a size that is no number, an unsafe name)
  };
  Outcome outcome = Outcome::Stopped;
  std::string comparedNames;  // every name compared, run together
  std::string differing;
  std::string reason;  // for Stopped
};

// Compares the list's lines in order; the first difference decides.
ListComparison compareUpdateList(const std::vector<std::string>& lines, const std::string& programFolder);

// What the window's never-seen status fields hold after a check.
struct UpdateCheckStatus {
  std::string Label1;
  std::string Text1;
  std::string Label4;
  bool label5Visible = false;
  std::string Label5;
};

enum class UpdateCheckOutcome {
  DownloadFailed,
  AllCurrent,
  ListUnusable,
  Declined,
  UpdaterStarted,
  UpdaterMissing,
};

struct UpdateCheckServices {
  std::string programFolder;  // with its trailing "/"
  std::string address;
  UpdateListDownloader& downloader;
  Dialogs& dialogs;
  platform::CloseSignalSender& closeSignal;
  platform::ProgramStarter& starter;
};

// The whole check, steps 3 to 13; the caller ends the program afterwards.
UpdateCheckOutcome runUpdateCheck(UpdateCheckServices& services, UpdateCheckStatus& status);

}  // namespace nvq::companions
