#pragma once
// Copies last year's client files (".nvq" and the older ".dat") from one folder to another.
#include <functional>
#include <string>
#include <vector>

#include "platform/folders.h"

namespace nvq::companions {

inline constexpr const char* kClientFileCopierTitle = "nvqcopy";
// Last year's program folder as the Windows program named it.
inline constexpr const char* kLastYearFolder = "c:\\Program Files\\2005 Norvane";

// The names of the folder's client files (the pattern "*.dat;*.nvq", any case of the
// extension, as Windows matched it), sorted as the file list shows them.
std::vector<std::string> listClientFiles(const std::string& folder);

// The FROM folder at start: last year's folder where it exists, else the current folder.
std::string defaultFromFolder(const platform::Folders& folders, const std::string& currentFolder);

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
