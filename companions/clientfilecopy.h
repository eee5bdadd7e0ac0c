#pragma once
// Copies last year's client files (".nvq" and the older ".dat") from one folder to another.
#include <functional>
#include <string>
#include <vector>

#include "platform/folders.h"

namespace nvq::companions {

inline constexpr const char* kClientFileCopierTitle = "nvqcopy";
// Last year's program folder is a setting: its path on the first line of this file in the
// program folder. Last year's program lay wherever its user put it.
inline constexpr const char* kLastYearFolderFile = "nvq-lastyearfolder.txt";

// The names of the folder's client files (the pattern "*.dat;*.nvq", any case of the
// extension, as Windows matched it), sorted as the file list shows them.
std::vector<std::string> listClientFiles(const std::string& folder);

// The FROM folder at start: last year's program folder where the setting names an existing
// folder by its full path, else the user's home folder, from which any folder is reached.
std::string defaultFromFolder(const std::string& programFolder, const std::string& homeFolder);

struct CopyResult {
  bool failed = false;
  int copied = 0;
  std::string reason;  // for a failure
};

// Asked for each file that already exists in the TO folder; false keeps the existing file.
using ReplaceQuestion = std::function<bool(const std::string& name)>;

// Copies each named file from `from` to `to` in order. A file is written beside its final
// name and moved into place when complete, so a failed copy never leaves half a client
// file, and an existing file is replaced only when `replace` says so. The same folder on
// both sides fails before anything is copied.
CopyResult copyClientFiles(const std::string& from, const std::string& to, const std::vector<std::string>& names,
                           const ReplaceQuestion& replace);

}  // namespace nvq::companions
